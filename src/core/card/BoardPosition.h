#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "core/card/EArea.h"

// A place on the board. Index: the tableau column 0..6, the foundation pile 0..3, in the Stock area 0 for
// the waste (1 for the stock pile in the auto-complete moves). Sort: in the tableau, the face-up index of
// the first moving card (source) or the column's face-up count before the move (target); else 0, except
// in the auto-complete moves, where a Stock-area Sort is the card's index from the bottom.
struct BoardPosition {
    EArea Area{};
    int Index = 0;
    int Sort = 0;

    // All three fields count.
    bool Equals(const BoardPosition& other) const {
        return Area == other.Area && Index == other.Index && Sort == other.Sort;
    }
    bool operator==(const BoardPosition& other) const { return Equals(other); }
    std::size_t GetHashCode() const;

    // "(Tableau, 3, 2)".
    std::string ToString() const;
};

template <>
struct std::hash<BoardPosition> {
    std::size_t operator()(const BoardPosition& position) const { return position.GetHashCode(); }
};
