/*
 * Tweens a whole position vector but constrains the tween to one axis. The Move overloads differ
 * only in how they read and write their target; the `relative` flag from ApplyTween tells a move
 * to a value from a move by an amount, and Drive adds the timing last.
 */
#include "core/tween/TWMoveAxisTo.h"

#include "core/tween/TWTargetAccess.h"
#include "platform/tween/Tweens.h"

namespace Utils {

using platform::Vec3;

// For `_value` 5 on Y this is (0, 5, 0); the zeros are no destination, since the axis constraint
// set in Move leaves those axes out.
Vec3 TW::TWMoveAxisTo::End() const {
    switch (_axis) {
    case platform::AxisConstraint::Y: return {0, _value, 0};
    case platform::AxisConstraint::Z: return {0, 0, _value};
    default: return {_value, 0, 0};
    }
}

TW::Tween TW::TWMoveAxisTo::Move(const UIObject& target, bool relative) const {
    auto tween = platform::Tweens::To(
        TWTargetAccess::Getter<Vec3>(target, [](ITweenUIObject& o) { return o.Position(); }),
        TWTargetAccess::Setter<Vec3>(target, [](ITweenUIObject& o, Vec3 v) { o.SetPosition(v); }), End(), _duration);
    // With y starting at 3 and `_value` 5, the move ends at 8 when relative and at 5 otherwise.
    tween->SetRelative(relative).SetAxisConstraint(_axis);
    return Drive(tween);
}

TW::Tween TW::TWMoveAxisTo::Move(const Transform& target, bool relative) const {
    auto tween = platform::Tweens::To(
        TWTargetAccess::Getter<Vec3>(target, [](ITweenTransform& t) { return t.LocalPosition(); }),
        TWTargetAccess::Setter<Vec3>(target, [](ITweenTransform& t, Vec3 v) { t.SetLocalPosition(v); }), End(),
        _duration);
    tween->SetRelative(relative).SetAxisConstraint(_axis);
    return Drive(tween);
}

}  // namespace Utils

namespace Utils {

// The end value is measured against the body's Position, not against a local position as for a
// transform.
TW::Tween TW::TWMoveAxisTo::Move(const Rigidbody& target, bool relative) const {
    auto tween = platform::Tweens::To(
        TWTargetAccess::Getter<Vec3>(target, [](RigidbodyTweenTarget& b) { return b.Position(); }),
        TWTargetAccess::Setter<Vec3>(target, [](RigidbodyTweenTarget& b, Vec3 v) { b.MovePosition(v); }), End(),
        _duration);
    tween->SetRelative(relative).SetAxisConstraint(_axis);
    return Drive(tween);
}

}  // namespace Utils
