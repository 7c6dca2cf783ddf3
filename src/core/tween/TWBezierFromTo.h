#pragma once

#include "core/tween/TW.h"

namespace Utils {

// Moves a UI object's x and y along a cubic Bézier curve from start to end. The control points lie
// `length` of the way along the line and `height` of its length off it, to the left of the direction for
// `dir` >= 0 and to the right otherwise. Eased and delayed, never looped. No transform form.
class TW::TWBezierFromTo : public TW::TWAction {
public:
    TWBezierFromTo(float duration, float fromX, float fromY, float toX, float toY, float length1, float height1,
                   float length2, float height2, int dir);

    using TWAction::ApplyTween;
    Tween ApplyTween(const UIObject& target) override;
    Tween ApplyTween(const Transform&) override { return nullptr; }

private:
    double _endY, _endX, _startY, _startX;
    double _control1X, _control1Y, _control2X, _control2Y;
};

}  // namespace Utils
