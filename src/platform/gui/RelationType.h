#pragma once

#include <optional>
#include <string_view>

namespace platform {

// How an object follows a target (its parent or a sibling). Edge kinds name the owner's edge
// first and the target's second: Left_Right keeps the owner's left edge where it was relative to
// the target's right edge. Width, Height and Size follow the target's change of size.
enum class RelationType {
    Left_Left,
    Left_Center,
    Left_Right,
    Center_Center,
    Right_Left,
    Right_Center,
    Right_Right,
    Top_Top,
    Top_Middle,
    Top_Bottom,
    Middle_Middle,
    Bottom_Top,
    Bottom_Middle,
    Bottom_Bottom,
    Width,
    Height,
    Size,
};

std::optional<RelationType> RelationTypeFromName(std::string_view name);

}  // namespace platform
