#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform {

// A tween whose look at each moment is a function of the eased progress through the current loop.
class EasedTween : public Tween {
public:
    EasedTween& SetEase(Ease ease);

protected:
    explicit EasedTween(float duration) : Tween(FromSeconds(duration)) {}

    void Render(TweenTime position) final;
    // Shows the tween at eased progress `eased` (0 at the start, 1 at the end, beyond for overshoots).
    virtual void Apply(float eased) = 0;

private:
    Ease ease_ = DefaultEase;
};

}  // namespace platform
