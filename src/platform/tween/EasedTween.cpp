#include "platform/tween/EasedTween.h"

namespace platform {

EasedTween& EasedTween::SetEase(Ease ease) {
    if (IsActive()) ease_ = ease;
    return *this;
}

void EasedTween::Render(TweenTime position) {
    const TweenTime duration = DurationTime();
    float progress = 1;
    // A loop boundary short of the last one shows the start of the next loop.
    if (duration > 0 && (Loops() < 0 || position / duration < Loops())) {
        progress = static_cast<float>(static_cast<double>(position % duration) / static_cast<double>(duration));
    }
    Apply(EaseAt(ease_, progress));
}

}  // namespace platform
