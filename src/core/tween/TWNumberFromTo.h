#pragma once

#include <functional>

#include "core/tween/TW.h"

namespace Utils {

// Runs a number from `_fromV` to `_toV`, handing each value to `_stepCallback`; the target only times it.
class TW::TWNumberFromTo : public TW::TWAction {
public:
    TWNumberFromTo(float duration, float fromV, float toV, std::function<void(float)> stepCallback)
        : TWAction(duration), _fromV(fromV), _toV(toV), _stepCallback(std::move(stepCallback)) {}

    using TWAction::ApplyTween;
    Tween ApplyTween(const UIObject&) override { return Run(); }
    Tween ApplyTween(const Transform&) override { return Run(); }

private:
    Tween Run() const;

    float _fromV;
    float _toV;
    std::function<void(float)> _stepCallback;
};

}  // namespace Utils
