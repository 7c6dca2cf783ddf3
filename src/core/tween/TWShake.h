#pragma once

#include "core/tween/TW.h"

namespace Utils {

// Shakes a UI object's position in x and y, or a transform's local position in all three axes, fading out.
class TW::TWShake : public TW::TWAction {
public:
    TWShake(float duration, float strength) : TWAction(duration), _strength(strength) {}

    using TWAction::ApplyTween;
    Tween ApplyTween(const UIObject& target) override;
    Tween ApplyTween(const Transform& target) override;

private:
    float _strength;
    int _vibrato = 10;
    float _randomness = 90;
};

}  // namespace Utils
