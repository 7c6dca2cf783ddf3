#pragma once

#include <cstdint>
#include <string_view>

// The values are part of the save format and of tracking.
enum class ERank : std::int32_t { Ace = 1, N2, N3, N4, N5, N6, N7, N8, N9, N10, Jack, Queen, King };

// "A", "2".."10", "J", "Q", "K"; "X" for a value outside the ranks.
constexpr std::string_view RankText(ERank rank) {
    constexpr std::string_view texts[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    const auto value = static_cast<std::int32_t>(rank);
    return value >= 1 && value <= 13 ? texts[value - 1] : "X";
}
