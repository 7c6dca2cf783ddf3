#pragma once

#include <cstdint>

// The decoders' suit, numbered like ESuit, so a card code is (Number - 1) * 4 + (Type - 1).
enum class PokerType : std::int32_t { None = 0, Spade = 1, Diamond = 2, Club = 3, Heart = 4 };
