/*
 * Builds a platform sequence by letting each child make its own tween and then add it, in list
 * order.
 */
#include "core/tween/TWSequence.h"

#include "platform/tween/Tweens.h"

namespace Utils {

template <class Target>
TW::Tween TW::TWSequence::Build(const Target& target) const {
    auto sequence = platform::Tweens::Sequence();
    for (const auto& child : _actionList) {
        // Null children are skipped. A child's tween may itself be null, as with TWSeqCallback, so
        // adding it is left to the child's ApplySequence.
        if (child) child->ApplySequence(*sequence, child->ApplyTween(target));
    }
    sequence->SetDelay(_delay);
    sequence->SetLoops(_loop);
    return sequence;
}

// The template's body is visible only here, so each target type the header calls Build with needs
// an instantiation.
template TW::Tween TW::TWSequence::Build(const UIObject& target) const;
template TW::Tween TW::TWSequence::Build(const Transform& target) const;

}  // namespace Utils
