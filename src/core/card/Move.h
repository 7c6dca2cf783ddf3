#pragma once

#include <string>

#include "core/card/BoardPosition.h"

struct Move {
    BoardPosition From;
    BoardPosition To;

    Move() = default;
    Move(const BoardPosition& from, const BoardPosition& to) : From(from), To(to) {}

    // Same area and index; Sort is ignored. The rules engine refuses a self-move.
    bool SelfMove() const { return From.Area == To.Area && From.Index == To.Index; }

    // "{From} => {To}", or "{From} <STAY>" for a self-move.
    std::string ToString() const;
};
