/*
 * Hashes and prints a card known only by colour and rank, showing both suits of the colour.
 */
#include "core/card/ColorCard.h"

#include <cstdint>

namespace {

// Each suit character is followed by U+FE0F, the emoji presentation selector.
std::string_view ColorSymbols(EColor color) {
    switch (color) {
    case EColor::Red: return "\u2665\uFE0F|\u2666\uFE0F";
    case EColor::Black: return "\u2663\uFE0F|\u2660\uFE0F";
    }
    return {};
}

}  // namespace

std::size_t ColorCard::GetHashCode() const {
    // Ranks stay below 31, so where std::hash returns the integer itself a red ten gives 10 and a
    // black ten 41.
    return std::hash<std::int32_t>()(static_cast<std::int32_t>(Color)) * 31 + static_cast<std::size_t>(Rank);
}

std::string ColorCard::ToString() const {
    std::string text = "[";
    text += ColorSymbols(Color);
    text += RankText(Rank);
    text += "]";
    return text;
}
