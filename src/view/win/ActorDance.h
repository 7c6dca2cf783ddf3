#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Vec.h"
#include "platform/render/Color.h"

// One pose of a dancing figure: where the pelvis is and how each joint is bent (README.md).
struct ActorPose {
    platform::Vec2 hip;
    float lean = 0;
    float head = 0;
    float armL[2] = {10, 10};
    float armR[2] = {10, 10};
    float legL[2] = {4, 0};
    float legR[2] = {4, 0};
};

enum class ActorProp { None, Hat, Cane, Maracas, Fan, Flag, Mic, Glasses, Pompoms };

// A dance of the win animation, an asset of type "animation": the figure's colours, prop, own
// scale and position, and a loop of poses one beat apart. The format is in README.md beside this.
class ActorDance {
public:
    static constexpr std::string_view AssetType = "animation";

    std::string Name;
    float Scale = 130;
    platform::Vec2 Position;
    float Beat = 0.5f;
    platform::Color Skin{224, 172, 105, 255};
    platform::Color Hair{59, 36, 20, 255};
    platform::Color Top{214, 40, 40, 255};
    platform::Color Bottom{29, 53, 87, 255};
    platform::Color Shoes{34, 34, 34, 255};
    ActorProp Prop = ActorProp::None;
    platform::Color PropColor{255, 214, 10, 255};
    std::vector<ActorPose> Poses;

    // Nothing, with an error naming the asset, for a file that does not read.
    static std::shared_ptr<ActorDance> FromBundle(std::string_view name, std::string_view bytes);

    // The pose `seconds` into the loop, eased between beats.
    ActorPose PoseAt(double seconds) const;
};
