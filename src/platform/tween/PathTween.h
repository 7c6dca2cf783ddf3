#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Vec.h"
#include "platform/tween/EasedTween.h"

namespace platform {

enum class PathType { Linear = 0, CatmullRom = 1 };

// Moves a position along a path that starts where the position is when the tween starts and runs
// through the waypoints: straight segments for PathType::Linear, otherwise a Catmull-Rom curve
// through every point (its ends use the end points as their outer neighbours). The eased progress
// is the share of the path's length covered, so the speed along the path is even; a curve's
// length is measured with `resolution` steps per segment.
class PathTween : public EasedTween {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    PathTween(Getter getter, Setter setter, std::vector<Vec3> waypoints, float duration, PathType type, int resolution);

protected:
    void Begin() override;
    void Apply(float eased) override;
    void Release() override;

private:
    struct Sample {
        float param;   // segment index plus the fraction through it
        float length;  // from the start of the path
    };

    Vec3 PointAt(float param) const;

    Getter getter_;
    Setter setter_;
    std::vector<Vec3> points_;  // the start, then the waypoints
    PathType type_;
    int resolution_;
    std::vector<Sample> samples_;
};

}  // namespace platform
