#pragma once

#include <vector>

#include "core/tween/TW.h"

namespace Utils {

// Moves a UI object's position, or a transform's world position, along a path through the waypoints.
class TW::TWPath : public TW::TWAction {
public:
    TWPath(float duration, std::vector<platform::Vec3> path, platform::PathType pathType, int resolution)
        : TWAction(duration), _path(std::move(path)), _pathType(pathType), _resolution(resolution) {}

    using TWAction::ApplyTween;
    Tween ApplyTween(const UIObject& target) override;
    Tween ApplyTween(const Transform& target) override;

private:
    std::vector<platform::Vec3> _path;
    platform::PathType _pathType;
    int _resolution;
};

}  // namespace Utils
