/*
 * Places two control points beside the line from start to end, using a perpendicular picked from
 * the line's direction, and keeps them for every later use of the action. Applying it tweens a
 * parameter from 0 to 1 and writes the cubic's point to the transform's local position, all three
 * coordinates at once.
 */
#include "core/tween/TWBezierFromToXZY.h"

#include <cmath>

#include "core/tween/Bezier.h"
#include "core/tween/TWTargetAccess.h"
#include "platform/tween/Tweens.h"

namespace Utils {
namespace {

using platform::Vec3;

float Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// A unit vector perpendicular to the unit vector n: the plane-space choice, which stays well conditioned
// whichever way n points. A move along x bends in y.
Vec3 Perpendicular(Vec3 n) {
    // For n = (0, 0, 1) this gives (0, -1, 0). The other branch would divide by zero there, as x
    // and y are both 0.
    if (std::abs(n.z) > 0.70710678f) {
        const float k = std::sqrt(n.y * n.y + n.z * n.z);
        return {0, -n.z / k, n.y / k};
    }
    // Here z² is at most about 0.5, so for a unit vector k is at least about 0.7. A zero vector
    // would give 0 / 0, hence the length check in the constructor.
    const float k = std::sqrt(n.x * n.x + n.y * n.y);
    return {-n.y / k, n.x / k, 0};
}

}  // namespace

TW::TWBezierFromToXZY::TWBezierFromToXZY(float duration, Vec3 from, Vec3 to, float length1, float height1,
                                         float length2, float height2, int dir)
    : TWAction(duration), _endY(to.y), _endX(to.x), _endZ(to.z), _startY(from.y), _startX(from.x), _startZ(from.z) {
    const Vec3 d = to - from;
    const float length = Length(d);
    // Start and end in one point: the curve is that point.
    const Vec3 n = length > 0 ? d * (1 / length) : Vec3{};
    const Vec3 u = length > 0 ? Perpendicular(n) : Vec3{};
    // Differs from the flat curve, where `dir` >= 0 is the positive side: along +x, `dir` 0 bends
    // to +y in both, but `dir` 1 bends to -y here.
    const float side = dir <= 0 ? 1.0f : -1.0f;
    // n and u have length 1, so both fractions are scaled by the distance: from the origin to (10,
    // 0, 0) with length1 0.5, height1 0.2 and `dir` 1, c1 is (5, -2, 0).
    const Vec3 c1 = from + n * (length * length1) + u * (length * height1 * side);
    const Vec3 c2 = from + n * (length * length2) + u * (length * height2 * side);
    _control1X = c1.x;
    _control1Y = c1.y;
    _control1Z = c1.z;
    _control2X = c2.x;
    _control2Y = c2.y;
    _control2Z = c2.z;
}

TW::Tween TW::TWBezierFromToXZY::ApplyTween(const Transform& target) {
    const double sx = _startX, c1x = _control1X, c2x = _control2X, ex = _endX;
    const double sy = _startY, c1y = _control1Y, c2y = _control2Y, ey = _endY;
    const double sz = _startZ, c1z = _control1Z, c2z = _control2Z, ez = _endZ;
    auto write = [=](ITweenTransform& t, float r) {
        t.SetLocalPosition({static_cast<float>(Bezier::Cubic(sx, c1x, c2x, ex, r)),
                            static_cast<float>(Bezier::Cubic(sy, c1y, c2y, ey, r)),
                            static_cast<float>(Bezier::Cubic(sz, c1z, c2z, ez, r))});
    };
    auto tween =
        platform::Tweens::To(s_emptyFloatGetter, TWTargetAccess::Setter<float>(target, write), 1.0f, _duration);
    tween->SetEase(_ease);
    tween->SetDelay(_delay);
    return tween;
}

}  // namespace Utils
