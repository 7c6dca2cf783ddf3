#pragma once

#include "core/tween/TW.h"

namespace Utils {

// Scales a UI object (x and y) or a transform's local scale, whose z stays unless `isScaleZ`.
class TW::TWScaleTo : public TW::TWAction {
public:
    TWScaleTo(float duration, platform::Vec3 scale, bool scaleZ)
        : TWAction(duration), _scale(scale), isScaleZ(scaleZ) {}

    using TWAction::ApplyTween;
    Tween ApplyTween(const UIObject& target) override { return Scale(target, false); }
    Tween ApplyTween(const Transform& target) override { return Scale(target, false); }

protected:
    Tween Scale(const UIObject& target, bool relative) const;
    Tween Scale(const Transform& target, bool relative) const;

    platform::Vec3 _scale;
    bool isScaleZ;
};

// As TWScaleTo, by an amount added to the scale where the tween starts.
class TW::TWScaleBy : public TW::TWScaleTo {
public:
    using TWScaleTo::TWScaleTo;

    using TWAction::ApplyTween;
    Tween ApplyTween(const UIObject& target) override { return Scale(target, true); }
    Tween ApplyTween(const Transform& target) override { return Scale(target, true); }
};

// A stacking scale of a UI object: each step adds the increment of its own (0, 0) to (x, y) tween to the
// object's scale, so several run together add up. On a transform it scales the local scale to `_scale`
// (z kept unless `isScaleZ`).
class TW::TWScaleByStack : public TW::TWScaleTo {
public:
    using TWScaleTo::TWScaleTo;

    using TWAction::ApplyTween;
    Tween ApplyTween(const UIObject& target) override;
    Tween ApplyTween(const Transform& target) override { return Scale(target, false); }
};

}  // namespace Utils
