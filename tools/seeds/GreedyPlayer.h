#pragma once

#include <cstdint>

#include "game/rules/EDrawMode.h"
#include "seeds/Deal.h"

namespace seedgen {

// A stand-in for the game's auto-player on the rules engine's board, with the auto-player's order of
// preference: waste to foundation, a whole run out of a column (not a King that already heads a
// column), foundation to column when a run could then follow it, column to foundation, waste to
// column; else a draw while the stock can still help. Among the moves of the first kind found it
// picks one at random, so tries on one deal differ.
class GreedyPlayer {
public:
    static constexpr int MaxActions = 1500;

    // How far it got: 52 once no card lies face down (the rest finishes by itself), else the number
    // of cards on the foundations.
    static int Play(const Deal& deal, EDrawMode mode, std::uint32_t seed);
};

}  // namespace seedgen
