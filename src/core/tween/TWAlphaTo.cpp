/*
 * Builds a float tween whose getter and setter reach the UI object's alpha, then passes it through
 * Drive so the action's ease, loops and delay apply.
 */
#include "core/tween/TWAlphaTo.h"

#include "core/tween/TWTargetAccess.h"
#include "platform/tween/Tweens.h"

namespace Utils {

TW::Tween TW::TWAlphaTo::ApplyTween(const UIObject& target) {
    return Drive(platform::Tweens::To(
        TWTargetAccess::Getter<float>(target, [](ITweenUIObject& o) { return o.Alpha(); }),
        TWTargetAccess::Setter<float>(target, [](ITweenUIObject& o, float v) { o.SetAlpha(v); }), _alpha, _duration));
}

TW::Tween TW::TWAlphaTo::ApplyTween(const Transform&) { return Drive(IdleTween()); }

}  // namespace Utils
