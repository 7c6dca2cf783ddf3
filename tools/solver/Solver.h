#pragma once

#include <cstdint>
#include <vector>

#include "rules/EDrawMode.h"
#include "solver/Board.h"
#include "solver/Deal.h"

namespace solver {

enum class Verdict : std::uint8_t { Won, Dead, OutOfBudget };

struct Solution {
    Verdict Result = Verdict::OutOfBudget;
    // For a win: every step from the deal to the last card turned up, the safe foundation moves included.
    std::vector<Step> Steps;
    // Positions searched.
    long Nodes = 0;
};

// Depth-first search over positions, each position seen once (a transposition table on Board::Key), with
// the safe foundation moves played at once. It leaves out the moves that cannot lead anywhere new: a
// whole column moved onto an empty one, a part of a run moved unless that frees the card under it for
// a foundation or for the waste card, and an Ace or a Two taken back from a foundation (a safe move would
// play it again). Moving back what was just moved gives a position already seen. Dead means every
// position these moves reach was searched.
class Solver {
public:
    static Solution Solve(const Deal& deal, EDrawMode mode, long nodeBudget);

    // Whether a search or a player should ever try `step` on `board` (see above).
    static bool Worthwhile(const Board& board, const Step& step);
};

}  // namespace solver
