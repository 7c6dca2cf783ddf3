/*
 * Builds each kind of tween through Make, which registers it with the manager before handing it
 * out. The factories only store what they are given: getters are first called when a tween starts,
 * after its delay.
 */
#include "platform/tween/Tweens.h"

#include "platform/tween/TweenManager.h"

namespace platform {

template <class T, class... Args>
std::shared_ptr<T> Tweens::Make(Args&&... args) {
    // Shared ownership is required, since a dying tween takes a shared_ptr to itself to queue its
    // release.
    auto tween = std::make_shared<T>(std::forward<Args>(args)...);
    // The manager keeps its own reference, so the caller may drop the returned handle and the
    // tween still plays.
    TweenManager::Instance().Add(tween);
    return tween;
}

std::shared_ptr<FloatTween> Tweens::To(FloatTween::Getter getter, FloatTween::Setter setter, float end,
                                       float duration) {
    return Make<FloatTween>(std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<Int64Tween> Tweens::To(Int64Tween::Getter getter, Int64Tween::Setter setter, int64_t end,
                                       float duration) {
    return Make<Int64Tween>(std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<Vec2Tween> Tweens::To(Vec2Tween::Getter getter, Vec2Tween::Setter setter, Vec2 end, float duration) {
    return Make<Vec2Tween>(std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<Vec3Tween> Tweens::To(Vec3Tween::Getter getter, Vec3Tween::Setter setter, Vec3 end, float duration) {
    return Make<Vec3Tween>(std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<ShakeTween> Tweens::ShakePosition(ShakeTween::Getter getter, ShakeTween::Setter setter, float duration,
                                                  float strength, int vibrato, float randomness, bool ignoreZ,
                                                  bool fadeOut) {
    return Make<ShakeTween>(std::move(getter), std::move(setter), duration, strength, vibrato, randomness, ignoreZ,
                            fadeOut);
}

// The waypoints need not contain the current position, which is put in front of them at the start.
std::shared_ptr<PathTween> Tweens::Path(PathTween::Getter getter, PathTween::Setter setter, std::vector<Vec3> waypoints,
                                        float duration, PathType type, int resolution) {
    return Make<PathTween>(std::move(getter), std::move(setter), std::move(waypoints), duration, type, resolution);
}

// Starts with no length, so fill it before the next update; advanced while empty and without a
// delay, it completes at once and dies.
std::shared_ptr<TweenSequence> Tweens::Sequence() { return Make<TweenSequence>(); }

}  // namespace platform
