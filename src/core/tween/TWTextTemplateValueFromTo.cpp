/*
 * Tweens an integer from a captured start and writes its decimal digits to one template variable;
 * the setter holds its own copy of the key.
 */
#include "core/tween/TWTextTemplateValueFromTo.h"

#include "core/tween/TWTargetAccess.h"
#include "platform/tween/Tweens.h"

namespace Utils {

TW::Tween TW::TWTextTemplateValueFromTo::ApplyTween(const UIObject& target) {
    const int64_t from = _fromV;
    auto write = [key = _key](ITweenUIObject& o, int64_t v) { o.SetTemplateVar(key, std::to_string(v)); };
    return Drive(
        platform::Tweens::To([from] { return from; }, TWTargetAccess::Setter<int64_t>(target, write), _toV, _duration));
}

}  // namespace Utils
