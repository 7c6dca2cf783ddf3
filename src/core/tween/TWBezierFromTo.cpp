/*
 * The constructor turns the shape parameters into two control points once; applying the action
 * tweens a curve parameter to 1 and writes the matching point to the object. The getter reads a
 * constant 0, so the move begins at the stored start wherever the object stands.
 */
#include "core/tween/TWBezierFromTo.h"

#include "core/tween/Bezier.h"
#include "core/tween/TWTargetAccess.h"
#include "platform/tween/Tweens.h"

namespace Utils {

using platform::Vec2;

TW::TWBezierFromTo::TWBezierFromTo(float duration, float fromX, float fromY, float toX, float toY, float length1,
                                   float height1, float length2, float height2, int dir)
    : TWAction(duration), _endY(toY), _endX(toX), _startY(fromY), _startX(fromX) {
    // Single precision, as the points are laid out on screen.
    const Vec2 from{fromX, fromY};
    const Vec2 d{toX - fromX, toY - fromY};
    // A quarter turn of d, as long as d: from (0, 0) to (10, 0) with `dir` 1 it is (0, 10), so
    // length1 0.5 and height1 0.2 put c1 at (5, 2). With `dir` -1 c1 is (5, -2).
    const Vec2 p = dir >= 0 ? Vec2{-d.y, d.x} : Vec2{d.y, -d.x};
    const Vec2 c1 = from + d * length1 + p * height1;
    const Vec2 c2 = from + d * length2 + p * height2;
    _control1X = c1.x;
    _control1Y = c1.y;
    _control2X = c2.x;
    _control2Y = c2.y;
}

TW::Tween TW::TWBezierFromTo::ApplyTween(const UIObject& target) {
    const double sx = _startX, c1x = _control1X, c2x = _control2X, ex = _endX;
    const double sy = _startY, c1y = _control1Y, c2y = _control2Y, ey = _endY;
    auto write = [=](ITweenUIObject& o, float t) {
        // Read again at each step so that z keeps its current value.
        platform::Vec3 p = o.Position();
        p.x = static_cast<float>(Bezier::Cubic(sx, c1x, c2x, ex, t));
        p.y = static_cast<float>(Bezier::Cubic(sy, c1y, c2y, ey, t));
        o.SetPosition(p);
    };
    auto tween =
        platform::Tweens::To(s_emptyFloatGetter, TWTargetAccess::Setter<float>(target, write), 1.0f, _duration);
    // Set here and not through Drive, which would pass on the loops too.
    tween->SetEase(_ease);
    tween->SetDelay(_delay);
    return tween;
}

}  // namespace Utils
