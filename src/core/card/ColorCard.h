#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "core/card/EColor.h"
#include "core/card/ERank.h"

// A card up to its suit.
struct ColorCard {
    EColor Color{};
    ERank Rank{};

    bool Equals(const ColorCard& other) const { return Color == other.Color && Rank == other.Rank; }
    bool operator==(const ColorCard& other) const { return Equals(other); }
    std::size_t GetHashCode() const;

    // "[" + colour symbols + rank text + "]", e.g. a red ten is [♥️|♦️10].
    std::string ToString() const;
};

template <>
struct std::hash<ColorCard> {
    std::size_t operator()(const ColorCard& card) const { return card.GetHashCode(); }
};
