#pragma once

#include <vector>

#include "core/data/InGameSaveData.h"
#include "rules/EDrawMode.h"
#include "solver/Board.h"
#include "solver/Deal.h"

namespace solver {

// The rules engine's side of a solution. Main thread only: the engine's draw borrows from its pools.
class EngineReplay {
public:
    // The piles as the game deals them: column k gets k - 1 face-down cards and one face-up card; the
    // rest is the stock.
    static InGameSaveData Record(const Deal& deal);
    // Plays `steps` on the engine's board, turning up after each move as the game does: true when the
    // engine takes every step and no card is left face down.
    static bool Wins(const Deal& deal, EDrawMode mode, const std::vector<Step>& steps);
};

}  // namespace solver
