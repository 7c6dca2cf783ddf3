#pragma once

#include "core/tween/TW.h"

namespace Utils {

// Fades a UI object. A transform has no alpha: it gets an idle tween with the action's timing.
class TW::TWAlphaTo : public TW::TWAction {
public:
    TWAlphaTo(float duration, float alpha) : TWAction(duration), _alpha(alpha) {}

    using TWAction::ApplyTween;
    Tween ApplyTween(const UIObject& target) override;
    Tween ApplyTween(const Transform& target) override;

private:
    float _alpha;
};

}  // namespace Utils
