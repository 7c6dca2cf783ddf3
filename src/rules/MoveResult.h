#pragma once

#include <cstdint>

#include "core/card/BoardPosition.h"

// MoveAndFlipOn: the move emptied the face-up part of its source column and turned its last face-down
// card up.
enum class EMoveResultType : std::int32_t { None = 0, Move = 1, MoveAndFlipOn = 2 };

struct MoveResult {
    EMoveResultType Type = EMoveResultType::None;
    BoardPosition From;
    BoardPosition To;
};
