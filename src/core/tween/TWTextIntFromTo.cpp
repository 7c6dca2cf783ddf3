/*
 * Tweens a 64-bit integer from a captured start, not from the text on display, and rewrites the
 * whole text at each step.
 */
#include "core/tween/TWTextIntFromTo.h"

#include "core/tween/TWTargetAccess.h"
#include "platform/tween/Tweens.h"

namespace Utils {

TW::Tween TW::TWTextIntFromTo::ApplyTween(const UIObject& target) {
    const int64_t from = _fromV;
    auto write = [prefix = _prefix, suffix = _suffix, mode = _numberMode](ITweenUIObject& o, int64_t v) {
        // A mode other than Normal leaves this empty, and the prefix and suffix are then dropped
        // too. In Normal, 42 with prefix "x" and suffix "!" gives "x42!".
        std::string text = mode == NumberMode::Normal ? std::to_string(v) : std::string();
        o.SetText(text.empty() ? text : prefix + text + suffix);
    };
    return Drive(
        platform::Tweens::To([from] { return from; }, TWTargetAccess::Setter<int64_t>(target, write), _toV, _duration));
}

}  // namespace Utils
