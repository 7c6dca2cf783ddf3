#pragma once

#include "core/tween/TW.h"

namespace Utils {

// Moves a transform's local position along a cubic Bézier curve in space; the control points lie `length`
// of the way along the line and `height` of its length off it, on one side of the line for `dir` <= 0 and
// on the other for `dir` >= 1. Eased and delayed, never looped. No UI form.
class TW::TWBezierFromToXZY : public TW::TWAction {
public:
    TWBezierFromToXZY(float duration, platform::Vec3 from, platform::Vec3 to, float length1, float height1,
                      float length2, float height2, int dir);

    using TWAction::ApplyTween;
    Tween ApplyTween(const UIObject&) override { return nullptr; }
    Tween ApplyTween(const Transform& target) override;

private:
    double _endY, _endX, _endZ, _startY, _startX, _startZ;
    double _control1X, _control1Y, _control1Z, _control2X, _control2Y, _control2Z;
};

}  // namespace Utils
