#pragma once

namespace platform {

// The standard easing curves.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease of a tween that was never given one.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// Eased progress for t in [0, 1]. t is clamped, and the ends are exact (0 gives 0, 1 gives 1) so a
// finished tween lands exactly on its end value. Back and Elastic overshoot in between.
float EaseAt(Ease ease, float t);

}  // namespace platform
