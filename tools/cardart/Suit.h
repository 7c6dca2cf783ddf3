#pragma once

#include <string_view>

#include <cairo.h>

namespace cardart {

// Numbered as the game numbers suits.
enum class Suit { Spade = 1, Diamond = 2, Club = 3, Heart = 4 };

inline constexpr Suit kSuits[] = {Suit::Spade, Suit::Diamond, Suit::Club, Suit::Heart};

// "Spade", "Diamond", "Club", "Heart": the names the item URLs spell.
std::string_view SuitName(Suit suit);

bool IsRed(Suit suit);

// Appends the suit's outline to the current path, centred on (x, y) and `height` tall (the width
// is about the same). Drawn from vectors so every size and platform gets the same shape.
void AppendSuitPath(cairo_t* cr, Suit suit, double x, double y, double height);

}  // namespace cardart
