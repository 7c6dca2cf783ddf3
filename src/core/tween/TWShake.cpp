/*
 * Passes the platform's shake the same strength, vibrato and randomness for both kinds of target.
 * The setters write all three components, so it is `ignoreZ` that keeps the shake out of a UI
 * object's z. The transform form works on the local position.
 */
#include "core/tween/TWShake.h"

#include "core/tween/TWTargetAccess.h"
#include "platform/tween/Tweens.h"

namespace Utils {

using platform::Vec3;

TW::Tween TW::TWShake::ApplyTween(const UIObject& target) {
    return Drive(platform::Tweens::ShakePosition(
        TWTargetAccess::Getter<Vec3>(target, [](ITweenUIObject& o) { return o.Position(); }),
        TWTargetAccess::Setter<Vec3>(target, [](ITweenUIObject& o, Vec3 v) { o.SetPosition(v); }), _duration, _strength,
        _vibrato, _randomness, /*ignoreZ=*/true, /*fadeOut=*/true));
}

TW::Tween TW::TWShake::ApplyTween(const Transform& target) {
    return Drive(platform::Tweens::ShakePosition(
        TWTargetAccess::Getter<Vec3>(target, [](ITweenTransform& t) { return t.LocalPosition(); }),
        TWTargetAccess::Setter<Vec3>(target, [](ITweenTransform& t, Vec3 v) { t.SetLocalPosition(v); }), _duration,
        _strength, _vibrato, _randomness, /*ignoreZ=*/false, /*fadeOut=*/true));
}

}  // namespace Utils
