#pragma once

#include <string_view>

#include "core/utils/Color.h"
#include "core/utils/Vector2Int.h"
#include "core/utils/Vector3Int.h"
#include "platform/engine/Vec.h"

namespace Utils::Extension {

// Bracketed vector texts such as "(3,7)": the text must start with "(" and end with ")" and hold exactly
// as many parts, split at ",", as the vector has components; any other shape gives the zero vector, and
// a part that does not parse gives 0 for its component.
Vector2Int GetVector2Int(std::string_view text);
platform::Vec2 GetVector2(std::string_view text);
Vector3Int GetVector3Int(std::string_view text);
platform::Vec3 GetVector3(std::string_view text);

// An HTML colour: "#" and 3, 4, 6 or 8 hexadecimal digits (RGB, RGBA, RRGGBB, RRGGBBAA), or one of the
// sixteen basic HTML colour names in any letter case. White when the text is neither.
Color GetColor(std::string_view text);

}  // namespace Utils::Extension
