/*
 * Builds the tweens that move a UI object, a transform or a rigid body. Each overload of Move
 * pairs a getter, which supplies the start value, with a setter that writes every step, and lets
 * `relative` decide whether `_position` is an end point or an offset. The stacking form instead
 * tweens a value of its own from zero and writes only the differences. Targets go through
 * TWTargetAccess, which holds them weakly.
 */
#include "core/tween/TWMoveTo.h"

#include "core/tween/TWTargetAccess.h"
#include "platform/tween/Tweens.h"

namespace Utils {

using platform::Vec2;
using platform::Vec3;

TW::Tween TW::TWMoveTo::Move(const UIObject& target, bool relative) const {
    // `_isMoveZ` is not consulted for a UI object, so z runs to `_position.z` along with x and y.
    auto tween =
        platform::Tweens::To(TWTargetAccess::Getter<Vec3>(target, [](ITweenUIObject& o) { return o.Position(); }),
                             TWTargetAccess::Setter<Vec3>(target, [](ITweenUIObject& o, Vec3 v) { o.SetPosition(v); }),
                             _position, _duration);
    tween->SetRelative(relative);
    return Drive(tween);
}

TW::Tween TW::TWMoveTo::Move(const Transform& target, bool relative) const {
    // A local copy lets the setter capture the flag rather than `this`, so the setter does not
    // need the action to outlive the tween.
    const bool moveZ = _isMoveZ;
    auto tween =
        platform::Tweens::To(TWTargetAccess::Getter<Vec3>(target, [](ITweenTransform& t) { return t.LocalPosition(); }),
                             TWTargetAccess::Setter<Vec3>(target,
                                                          [moveZ](ITweenTransform& t, Vec3 v) {
                                                              // z is read again at each step, so a change made to
                                                              // it elsewhere during the tween survives. With v =
                                                              // (5, 0, 9) and a current z of 2, (5, 0, 2) is
                                                              // written.
                                                              if (!moveZ) v.z = t.LocalPosition().z;
                                                              t.SetLocalPosition(v);
                                                          }),
                             _position, _duration);
    tween->SetRelative(relative);
    return Drive(tween);
}

TW::Tween TW::TWMoveTo::Move(const Rigidbody& target, bool relative) const {
    const bool moveZ = _isMoveZ;
    auto tween =
        platform::Tweens::To(TWTargetAccess::Getter<Vec3>(target, [](RigidbodyTweenTarget& b) { return b.Position(); }),
                             TWTargetAccess::Setter<Vec3>(target,
                                                          [moveZ](RigidbodyTweenTarget& b, Vec3 v) {
                                                              if (!moveZ) v.z = b.Position().z;
                                                              b.MovePosition(v);
                                                          }),
                             _position, _duration);
    tween->SetRelative(relative);
    return Drive(tween);
}

TW::Tween TW::TWMoveByStack::ApplyTween(const UIObject& target) {
    // The last value is kept per tween, so one action applied to several objects keeps them apart.
    auto last = std::make_shared<Vec2>();
    // The constant zero start makes each tween value the total offset so far, whatever the
    // object's position is.
    auto tween = platform::Tweens::To([] { return Vec2{}; },
                                      TWTargetAccess::Setter<Vec2>(target,
                                                                   [last](ITweenUIObject& o, Vec2 v) {
                                                                       // Turns the running total into an increment. For an
                                                                       // x of 10, values 4, 7 and 10 add 4, 3 and 3; a
                                                                       // value that falls gives a negative step and moves
                                                                       // the object back.
                                                                       const Vec2 step = v - *last;
                                                                       *last = v;
                                                                       Vec3 p = o.Position();
                                                                       o.SetPosition({p.x + step.x, p.y + step.y, p.z});
                                                                   }),
                                      Vec2{_position.x, _position.y}, _duration);
    return Drive(tween);
}

}  // namespace Utils
