#pragma once

#include <cstdint>

// The colour of a decoded card's suit.
enum class PokerColor : std::int32_t { None = 0, Red = 1, Black = 2, Joker = 3 };
