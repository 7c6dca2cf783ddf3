/*
 * Hands the stored waypoints, path type and resolution to the platform's path tween, with
 * accessors for the target's position. The transform form uses Position, unlike TWMoveTo, which
 * uses LocalPosition, so the same coordinates can mean different places in the two actions.
 */
#include "core/tween/TWPath.h"

#include "core/tween/TWTargetAccess.h"
#include "platform/tween/Tweens.h"

namespace Utils {

using platform::Vec3;

TW::Tween TW::TWPath::ApplyTween(const UIObject& target) {
    return Drive(platform::Tweens::Path(
        TWTargetAccess::Getter<Vec3>(target, [](ITweenUIObject& o) { return o.Position(); }),
        TWTargetAccess::Setter<Vec3>(target, [](ITweenUIObject& o, Vec3 v) { o.SetPosition(v); }), _path, _duration,
        _pathType, _resolution));
}

TW::Tween TW::TWPath::ApplyTween(const Transform& target) {
    return Drive(platform::Tweens::Path(
        TWTargetAccess::Getter<Vec3>(target, [](ITweenTransform& t) { return t.Position(); }),
        TWTargetAccess::Setter<Vec3>(target, [](ITweenTransform& t, Vec3 v) { t.SetPosition(v); }), _path, _duration,
        _pathType, _resolution));
}

}  // namespace Utils
