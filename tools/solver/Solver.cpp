/*
 * Searches a deal depth first for a way to turn up every card. Solve keeps its own stack of
 * frames, plays the safe foundation moves after each step without branching on them, and skips
 * positions whose key is already in the SeenSet. Worthwhile thins out the moves and Order sorts
 * what is left.
 */
#include "solver/Solver.h"

#include <algorithm>

#include "solver/SeenSet.h"

namespace solver {
namespace {

// Lower is tried first: what empties the foundations' way, then what turns a card up, then the rest.
int Order(const Board& board, const Step& step) {
    switch (step.Type) {
    case Step::Kind::TableauToFoundation:
        return board.DownCount(step.Move.From.Index) > 0 && step.Move.From.Sort == 0 ? 0 : 1;
    case Step::Kind::WasteToFoundation: return 1;
    case Step::Kind::TableauToTableau:
        // Clearing a column that has no face-down cards only gains an empty place, so it comes
        // after the waste moves; splitting a run comes later still.
        if (step.Move.From.Sort == 0) return board.DownCount(step.Move.From.Index) > 0 ? 0 : 3;
        return 4;
    case Step::Kind::WasteToTableau: return 2;
    case Step::Kind::Draw: return 5;
    case Step::Kind::FoundationToTableau: return 6;
    }
    return 6;
}

// A frame owns a copy of its board, so going back needs no undo. PathLength is the length of the
// path up to this position, safe moves included.
struct Frame {
    Board Position;
    std::size_t First;  // its moves in the shared list
    std::size_t Next;
    std::size_t End;
    std::size_t PathLength;
};

}  // namespace

bool Solver::Worthwhile(const Board& board, const Step& step) {
    switch (step.Type) {
    case Step::Kind::TableauToTableau: {
        const int column = step.Move.From.Index;
        if (step.Move.From.Sort == 0) {
            // A whole column onto an empty one changes nothing but the columns' order.
            return board.DownCount(column) > 0 || step.Move.To.Sort > 0;
        }
        const int under = board.CardUnder(step);
        const int waste = board.WasteTop();
        // Splitting a run pays only if the uncovered card is of use at once: a red 8 that fits its
        // foundation, or that can take a black 7 from the waste.
        return board.FitsFoundation(under) || (waste >= 0 && Board::Rank(under) == Board::Rank(waste) + 1 &&
                                               Board::Color(under) != Board::Color(waste));
    }
    case Step::Kind::FoundationToTableau: return Board::Rank(board.MovingCard(step)) > 2;
    default: return true;
    }
}

Solution Solver::Solve(const Deal& deal, EDrawMode mode, long nodeBudget) {
    Solution solution;
    std::vector<Step> path;
    Board root(deal);
    root.PlaySafeFoundationMoves(path, mode);
    if (root.Won()) {
        solution.Result = Verdict::Won;
        solution.Steps = std::move(path);
        return solution;
    }
    SeenSet seen(4096);
    seen.Insert(root.Key());
    std::vector<Step> moves;
    std::vector<Step> scratch;
    std::vector<Frame> stack;
    const auto push = [&](const Board& board) {
        scratch.clear();
        board.Moves(scratch);
        const std::size_t first = moves.size();
        for (const Step& step : scratch) {
            if (Worthwhile(board, step)) moves.push_back(step);
        }
        // The sort is stable, so moves of equal order stay in the sequence Board::Moves gave them.
        std::stable_sort(moves.begin() + static_cast<std::ptrdiff_t>(first), moves.end(),
                         [&](const Step& a, const Step& b) { return Order(board, a) < Order(board, b); });
        stack.push_back({board, first, first, moves.size(), path.size()});
    };
    solution.Nodes = 1;
    push(root);
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.Next == frame.End) {
            // Frames end in reverse order of their start, so this one's moves are the tail of the
            // shared list.
            moves.resize(frame.First);
            stack.pop_back();
            continue;
        }
        // The step is copied because push appends to moves and may reallocate it; the frame
        // reference must not be used after push either.
        const Step step = moves[frame.Next++];
        // Drops the steps of the sibling tried before, with the safe moves that followed them.
        path.resize(frame.PathLength);
        path.push_back(step);
        Board child = frame.Position;
        child.Play(step, mode);
        child.PlaySafeFoundationMoves(path, mode);
        if (child.Won()) {
            solution.Result = Verdict::Won;
            solution.Steps = std::move(path);
            return solution;
        }
        // Recycling can lead back to an earlier position, and without this test the search would
        // go round for ever.
        if (!seen.Insert(child.Key())) continue;
        // The root counts as 1, so a budget of 100 stops at the 101st distinct position. A win is
        // tested earlier and is reported even then.
        if (++solution.Nodes > nodeBudget) {
            solution.Result = Verdict::OutOfBudget;
            return solution;
        }
        push(child);
    }
    solution.Result = Verdict::Dead;
    return solution;
}

}  // namespace solver
