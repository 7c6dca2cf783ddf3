#pragma once

#include "core/tween/TW.h"

namespace Utils {

// A stacking scale of a UI object: each step adds the increment of its own (0, 0) to (x, y) tween to the
// object's scale, so several run together add up. On a transform it scales the local scale to `_scale`
// (z kept unless `isScaleZ`).
class TW::TWScaleByStack : public TW::TWAction {
public:
    TWScaleByStack(float duration, platform::Vec3 scale, bool scaleZ)
        : TWAction(duration), _scale(scale), isScaleZ(scaleZ) {}

    Tween ApplyTween(const UIObject& target) override;
    Tween ApplyTween(const Transform& target) override;

private:
    platform::Vec3 _scale;
    bool isScaleZ;
};

}  // namespace Utils
