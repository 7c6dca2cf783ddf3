/*
 * Hashes and prints board positions. Both use the three fields that Equals compares, so equal
 * positions hash alike, as unordered containers require.
 */
#include "core/card/BoardPosition.h"

#include <cstdint>

namespace {

// The member name; a value outside the enumeration prints as its number.
std::string AreaName(EArea area) {
    switch (area) {
    case EArea::Stock: return "Stock";
    case EArea::Tableau: return "Tableau";
    case EArea::Fundamental: return "Fundamental";
    }
    return std::to_string(static_cast<std::int32_t>(area));
}

}  // namespace

std::size_t BoardPosition::GetHashCode() const {
    std::size_t hash = std::hash<std::int32_t>()(static_cast<std::int32_t>(Area));
    // Multiplying by 31 makes field order count: where std::hash returns the integer itself,
    // (Tableau, 3, 2) gives (1 * 31 + 3) * 31 + 2 = 1056.
    hash = hash * 31 + std::hash<int>()(Index);
    return hash * 31 + std::hash<int>()(Sort);
}

std::string BoardPosition::ToString() const {
    std::string text = "(";
    text += AreaName(Area);
    text += ", ";
    text += std::to_string(Index);
    text += ", ";
    text += std::to_string(Sort);
    text += ")";
    return text;
}
