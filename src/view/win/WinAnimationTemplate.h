#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Vec.h"
#include "view/win/WinAnimationLineManager.h"

namespace platform {
class GameObject;
}

// A card-animation template, an asset of type "template": a JSON object whose optional
// "position" [x, y] (design units, y up) moves the shape's polygon off the holder's centre.
class WinAnimationTemplate {
public:
    static constexpr std::string_view AssetType = "template";

    std::string Name;
    platform::Vec2 Position;
    // The polygon shape a copy carries; none for the bouncing variants, which are not built.
    std::optional<WinAnimationLineData> Line;

    // Nothing, with an error naming the asset, for a description that does not read.
    static std::shared_ptr<WinAnimationTemplate> FromBundle(std::string_view name, std::string_view bytes);

    // A new scene object of this template, carrying its shape.
    platform::GameObject& Instantiate() const;
};
