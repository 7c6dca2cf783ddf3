/*
 * Moves along the path at an even speed by way of a table of distances. Begin puts the start in
 * front of the waypoints and walks the path once, filling samples_ with growing lengths. Apply
 * looks up the wanted length in that table, and PointAt turns the param found there into a
 * position. Until Begin has filled the table, Apply shows nothing.
 */
#include "platform/tween/PathTween.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/TweenManager.h"

namespace platform {
namespace {

float Distance(Vec3 a, Vec3 b) {
    const Vec3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (3 * p1 - p0 - 3 * p2 + p3) * t3);
}

}  // namespace

PathTween::PathTween(Getter getter, Setter setter, std::vector<Vec3> waypoints, float duration, PathType type,
                     int resolution)
    : EasedTween(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      points_(std::move(waypoints)),
      type_(type),
      resolution_(std::max(resolution, 1)) {}

void PathTween::Begin() {
    Vec3 start;
    if (getter_) TweenManager::Instance().Call("tween getter", [&] { start = getter_(); });
    // Loops and restarts do not run Begin again, so the start is inserted once and later passes
    // reuse the same table.
    points_.insert(points_.begin(), start);

    // One step measures a straight segment exactly. A curve of 3 segments at resolution 10 gets 30
    // steps and 31 samples.
    const int steps = type_ == PathType::Linear ? 1 : resolution_;
    const size_t segments = points_.size() - 1;
    samples_.clear();
    samples_.reserve(segments * static_cast<size_t>(steps) + 1);
    samples_.push_back({0, 0});
    Vec3 previous = points_.front();
    for (size_t segment = 0; segment < segments; ++segment) {
        for (int step = 1; step <= steps; ++step) {
            const float param = static_cast<float>(segment) + static_cast<float>(step) / static_cast<float>(steps);
            const Vec3 point = PointAt(param);
            samples_.push_back({param, samples_.back().length + Distance(previous, point)});
            previous = point;
        }
    }
}

Vec3 PathTween::PointAt(float param) const {
    const size_t last = points_.size() - 1;
    // Without waypoints there is no segment to pick, and last - 1 below would wrap around.
    if (last == 0) return points_.front();
    // On a path of 3 segments, param 1.25 gives segment 1 and t 0.25. Param 3 is held to segment 2
    // with t 1, so segment + 1 stays a valid index.
    const size_t segment = std::min(static_cast<size_t>(std::max(param, 0.0f)), last - 1);
    const float t = param - static_cast<float>(segment);
    const Vec3 p1 = points_[segment], p2 = points_[segment + 1];
    if (type_ == PathType::Linear) return p1 + (p2 - p1) * t;
    const Vec3 p0 = segment > 0 ? points_[segment - 1] : p1;
    const Vec3 p3 = segment + 2 <= last ? points_[segment + 2] : p2;
    return CatmullRom(p0, p1, p2, p3, t);
}

void PathTween::Apply(float eased) {
    if (!setter_ || samples_.empty()) return;
    const float total = samples_.back().length;
    Vec3 value = points_.back();
    // The end is exact, and overshooting eases stay on the path.
    if (eased < 1 && total > 0) {
        const float wanted = std::max(eased, 0.0f) * total;
        // Finds the first sample beyond the wanted length; starting at the second one keeps next -
        // 1 valid. With straight segments and lengths 0, 2 and 6, eased 0.5 wants 3, so share is
        // 0.25 and param 1.25.
        auto next = std::upper_bound(samples_.begin() + 1, samples_.end(), wanted,
                                     [](float length, const Sample& s) { return length < s.length; });
        if (next == samples_.end()) next = samples_.end() - 1;
        const Sample& before = *(next - 1);
        const float span = next->length - before.length;
        const float share = span > 0 ? (wanted - before.length) / span : 0;
        value = PointAt(before.param + (next->param - before.param) * share);
    }
    TweenManager::Instance().Call("tween setter", [&] { setter_(value); });
}

void PathTween::Release() {
    EasedTween::Release();
    getter_ = nullptr;
    setter_ = nullptr;
}

}  // namespace platform
