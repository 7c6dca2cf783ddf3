/*
 * Builds rotation tweens on a single number in degrees: a UI object's rotation, or one Euler angle
 * of a transform's local rotation. For a transform, the getter picks the angle out by axis and
 * brings it into one range, and the setter puts the new value back among the other two.
 */
#include "core/tween/TWRotateTo.h"

#include <cmath>

#include "core/tween/TWTargetAccess.h"
#include "platform/tween/Tweens.h"

namespace Utils {
namespace {

// Returns a reference so that the setter can assign through it; an axis other than 0 or 1 selects
// z.
float& Angle(platform::Vec3& angles, int axis) { return axis == 0 ? angles.x : axis == 1 ? angles.y : angles.z; }

// Euler angles are read as the engine reports them, from 0 up to 360.
float Normalized(float degrees) {
    // fmod keeps the sign of its input, hence the correction below: -450 gives -90, then 270,
    // while 450 gives 90 at once.
    float angle = std::fmod(degrees, 360.0f);
    if (angle < 0) angle += 360.0f;
    return angle;
}

}  // namespace

TW::Tween TW::TWRotateTo::Rotate(const UIObject& target, bool relative) const {
    auto tween = platform::Tweens::To(
        TWTargetAccess::Getter<float>(target, [](ITweenUIObject& o) { return o.Rotation(); }),
        TWTargetAccess::Setter<float>(target, [](ITweenUIObject& o, float v) { o.SetRotation(v); }), _rotation,
        _duration);
    tween->SetRelative(relative);
    return Drive(tween);
}

TW::Tween TW::TWRotateTo::RotateEuler(const Transform& target, int axis, bool relative) const {
    auto tween = platform::Tweens::To(TWTargetAccess::Getter<float>(target,
                                                                    [axis](ITweenTransform& t) {
                                                                        platform::Vec3 angles = t.LocalEulerAngles();
                                                                        // The tween runs on this plain number. A local angle
                                                                        // of -90 therefore starts at 270, and an absolute
                                                                        // tween to 0 counts down through 270 degrees, while
                                                                        // one to 360 climbs 90.
                                                                        return Normalized(Angle(angles, axis));
                                                                    }),
                                      TWTargetAccess::Setter<float>(target,
                                                                    [axis](ITweenTransform& t, float v) {
                                                                        // The angles are read afresh at each step so that
                                                                        // the two other axes are written back as they are
                                                                        // now, not as they were when the tween began.
                                                                        platform::Vec3 angles = t.LocalEulerAngles();
                                                                        Angle(angles, axis) = v;
                                                                        t.SetLocalEulerAngles(angles);
                                                                    }),
                                      _rotation, _duration);
    tween->SetRelative(relative);
    return Drive(tween);
}

}  // namespace Utils
