/*
 * Builds the scale tweens for UI objects and transforms. The two Scale overloads read the current
 * scale as the start and write each step back, with `relative` choosing between an end scale and
 * an added amount. The stacking form tweens from its own zero and adds only the change since its
 * last step, so it can share the object with other scale tweens.
 */
#include "core/tween/TWScaleTo.h"

#include "core/tween/TWTargetAccess.h"
#include "platform/tween/Tweens.h"

namespace Utils {

using platform::Vec2;
using platform::Vec3;

// A UI object's scale has two components, so `_scale.z` and `isScaleZ` play no part here.
TW::Tween TW::TWScaleTo::Scale(const UIObject& target, bool relative) const {
    auto tween =
        platform::Tweens::To(TWTargetAccess::Getter<Vec2>(target, [](ITweenUIObject& o) { return o.Scale(); }),
                             TWTargetAccess::Setter<Vec2>(target, [](ITweenUIObject& o, Vec2 v) { o.SetScale(v); }),
                             Vec2{_scale.x, _scale.y}, _duration);
    // A relative scale is added, not multiplied: 0.5 on a scale of 2 ends at 2.5.
    tween->SetRelative(relative);
    return Drive(tween);
}

TW::Tween TW::TWScaleTo::Scale(const Transform& target, bool relative) const {
    const bool scaleZ = isScaleZ;
    auto tween =
        platform::Tweens::To(TWTargetAccess::Getter<Vec3>(target, [](ITweenTransform& t) { return t.LocalScale(); }),
                             TWTargetAccess::Setter<Vec3>(target,
                                                          [scaleZ](ITweenTransform& t, Vec3 v) {
                                                              // Replaces the tweened z with the current one at
                                                              // each step, so z stays free for other code to
                                                              // change.
                                                              if (!scaleZ) v.z = t.LocalScale().z;
                                                              t.SetLocalScale(v);
                                                          }),
                             _scale, _duration);
    tween->SetRelative(relative);
    return Drive(tween);
}

TW::Tween TW::TWScaleByStack::ApplyTween(const UIObject& target) {
    // The last value is kept per tween, so one action applied to several objects keeps them apart.
    auto last = std::make_shared<Vec2>();
    auto tween = platform::Tweens::To([] { return Vec2{}; },
                                      TWTargetAccess::Setter<Vec2>(target,
                                                                   [last](ITweenUIObject& o, Vec2 v) {
                                                                       // Only the change since the previous step is
                                                                       // applied. Two such tweens of 0.5 on a scale of 1
                                                                       // bring it to 2 once both have run, where plain
                                                                       // writes would overwrite each other.
                                                                       const Vec2 step = v - *last;
                                                                       *last = v;
                                                                       o.SetScale(o.Scale() + step);
                                                                   }),
                                      Vec2{_scale.x, _scale.y}, _duration);
    return Drive(tween);
}

}  // namespace Utils
