#include "core/tween/TWDelay.h"

namespace Utils {

void TW::TWDelay::ApplySequence(platform::TweenSequence& sequence, const Tween& tween) {
    // The interval stands in for the idle tween, which would otherwise run on by itself.
    if (tween) tween->Kill();
    sequence.AppendInterval(_duration);
}

}  // namespace Utils
