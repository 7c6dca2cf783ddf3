/*
 * Looks a relation's name up in a fixed table by exact, case-sensitive comparison.
 */
#include "platform/gui/RelationType.h"

#include <array>
#include <utility>

namespace platform {

std::optional<RelationType> RelationTypeFromName(std::string_view name) {
    // The row count is written out, so a new kind needs a row and a larger count. A count above
    // the rows leaves blank ones, whose empty text would match an empty name.
    static constexpr std::array<std::pair<std::string_view, RelationType>, 17> kNames{{
        {"Left_Left", RelationType::Left_Left},
        {"Left_Center", RelationType::Left_Center},
        {"Left_Right", RelationType::Left_Right},
        {"Center_Center", RelationType::Center_Center},
        {"Right_Left", RelationType::Right_Left},
        {"Right_Center", RelationType::Right_Center},
        {"Right_Right", RelationType::Right_Right},
        {"Top_Top", RelationType::Top_Top},
        {"Top_Middle", RelationType::Top_Middle},
        {"Top_Bottom", RelationType::Top_Bottom},
        {"Middle_Middle", RelationType::Middle_Middle},
        {"Bottom_Top", RelationType::Bottom_Top},
        {"Bottom_Middle", RelationType::Bottom_Middle},
        {"Bottom_Bottom", RelationType::Bottom_Bottom},
        {"Width", RelationType::Width},
        {"Height", RelationType::Height},
        {"Size", RelationType::Size},
    }};
    for (const auto& [text, type] : kNames)
        if (text == name) return type;
    // An unmatched name gives no value, leaving the caller to decide whether that is an error.
    return std::nullopt;
}

}  // namespace platform
