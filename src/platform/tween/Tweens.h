#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tween/PathTween.h"
#include "platform/tween/ShakeTween.h"
#include "platform/tween/TweenSequence.h"
#include "platform/tween/ValueTween.h"

namespace platform {

// Makes tweens and hands them to the TweenManager, which advances them from the next update on.
// Durations are in seconds; every tween plays once with the default ease until told otherwise.
class Tweens {
public:
    static std::shared_ptr<FloatTween> To(FloatTween::Getter getter, FloatTween::Setter setter, float end,
                                          float duration);
    static std::shared_ptr<Int64Tween> To(Int64Tween::Getter getter, Int64Tween::Setter setter, int64_t end,
                                          float duration);
    static std::shared_ptr<Vec2Tween> To(Vec2Tween::Getter getter, Vec2Tween::Setter setter, Vec2 end, float duration);
    static std::shared_ptr<Vec3Tween> To(Vec3Tween::Getter getter, Vec3Tween::Setter setter, Vec3 end, float duration);

    static std::shared_ptr<ShakeTween> ShakePosition(ShakeTween::Getter getter, ShakeTween::Setter setter,
                                                     float duration, float strength, int vibrato, float randomness,
                                                     bool ignoreZ, bool fadeOut);

    static std::shared_ptr<PathTween> Path(PathTween::Getter getter, PathTween::Setter setter,
                                           std::vector<Vec3> waypoints, float duration, PathType type, int resolution);

    static std::shared_ptr<TweenSequence> Sequence();

private:
    template <class T, class... Args>
    static std::shared_ptr<T> Make(Args&&... args);
};

}  // namespace platform
