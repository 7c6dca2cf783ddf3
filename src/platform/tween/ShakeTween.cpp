/*
 * Lays out a whole shake in advance and then plays it back. Begin reads the origin and draws every
 * random number, storing one offset per turning point; Apply only blends two neighbouring offsets
 * and adds the origin. Since Begin is not repeated, each loop plays the same shake.
 */
#include "platform/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/TweenManager.h"

namespace platform {
namespace {

constexpr float kRadians = 3.14159265358979f / 180;
// Bounds the layout so an extreme vibrato cannot exhaust memory.
constexpr double kMaxMoves = 100000;

// std::lerp is exact at 0 and 1, so the zero offsets at both ends land on the origin itself.
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t), std::lerp(a.z, b.z, t)}; }

}  // namespace

ShakeTween::ShakeTween(Getter getter, Setter setter, float duration, float strength, int vibrato, float randomness,
                       bool ignoreZ, bool fadeOut)
    : EasedTween(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      strength_(strength),
      vibrato_(vibrato),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      ignoreZ_(ignoreZ),
      fadeOut_(fadeOut) {}

void ShakeTween::Begin() {
    auto& manager = TweenManager::Instance();
    if (getter_) manager.Call("tween getter", [&] { origin_ = getter_(); });
    const double wanted = std::floor(static_cast<double>(vibrato_) * Duration());
    // 10 moves a second for 0.5 s make 5 moves, while 1 a second is raised to 2. With fewer than 2
    // there would be no offset between the zero ends. Clamping before the cast keeps a huge value
    // within int.
    const int moves = static_cast<int>(std::clamp(wanted, 2.0, kMaxMoves));
    offsets_.assign(static_cast<size_t>(moves) + 1, Vec3{});
    float azimuth = manager.RandomRange(0, 360);
    for (int i = 1; i < moves; ++i) {
        // Half a turn plus the stray angle; with randomness 0 the moves go back and forth along
        // one line.
        if (i > 1) azimuth += 180 + manager.RandomRange(-randomness_, randomness_);
        const float elevation = ignoreZ_ ? 0 : manager.RandomRange(-randomness_, randomness_) / 2;
        // With 5 moves and strength 10 the fading lengths are 10, 7.5, 5 and 2.5, and the last
        // offset stays zero.
        const float length =
            fadeOut_ ? strength_ * static_cast<float>(moves - i) / static_cast<float>(moves - 1) : strength_;
        // Shortening the flat part by the cosine keeps the direction at unit length, so length
        // alone sets the size.
        const float flat = std::cos(elevation * kRadians);
        offsets_[i] = Vec3{flat * std::cos(azimuth * kRadians), flat * std::sin(azimuth * kRadians),
                           std::sin(elevation * kRadians)} *
                      length;
    }
}

void ShakeTween::Apply(float eased) {
    if (!setter_ || offsets_.size() < 2) return;
    // Overshooting eases are held to the layout rather than reading past its ends.
    const size_t moves = offsets_.size() - 1;
    const float scaled = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(moves);
    // At eased 1 with 5 moves, scaled is 5 but index stays 4, so the blend ends on the last offset
    // instead of reading beyond it.
    const size_t index = std::min(static_cast<size_t>(scaled), moves - 1);
    const Vec3 value = origin_ + Lerp(offsets_[index], offsets_[index + 1], scaled - static_cast<float>(index));
    TweenManager::Instance().Call("tween setter", [&] { setter_(value); });
}

void ShakeTween::Release() {
    EasedTween::Release();
    getter_ = nullptr;
    setter_ = nullptr;
}

}  // namespace platform
