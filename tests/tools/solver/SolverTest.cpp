/*
 * Checks the solver against the rules engine, for draw one and draw three alike. A win found for a
 * fixed deal is replayed on the engine, dead deals must be proved dead, and a tiny budget must end
 * the search. The longest test keeps the solver's board and the engine in lockstep: both start
 * from one deal, their moves, stock size and waste top are compared, and then one chosen step is
 * applied to both. Random choices come from fixed seeds, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "FixtureDeals.h"
#include "rules/Solitaire.h"
#include "seeds/DealMaker.h"
#include "solver/Board.h"
#include "solver/EngineReplay.h"
#include "solver/Solver.h"
#include "support/CaseName.h"

namespace {

using solver::Board;
using solver::EngineReplay;
using solver::Solver;
using solver::Step;
using solver::Verdict;

struct ModeCase {
    const char* name;
    EDrawMode mode;
};

class SolverTest : public ::testing::TestWithParam<ModeCase> {};

INSTANTIATE_TEST_SUITE_P(Modes, SolverTest,
                         ::testing::Values(ModeCase{"Draw1", EDrawMode::Draw1}, ModeCase{"Draw3", EDrawMode::Draw3}),
                         CaseName());

TEST_P(SolverTest, WinsTheFixtureDealAndTheEngineReplaysTheWin) {
    const EDrawMode mode = GetParam().mode;
    const auto solution = Solver::Solve(kWinnable, mode, 100000);
    ASSERT_EQ(solution.Result, Verdict::Won);
    EXPECT_TRUE(EngineReplay::Wins(kWinnable, mode, solution.Steps));

    // The replay is a real check: half a win is no win, and a step the engine refuses fails it.
    const std::vector<Step> half(solution.Steps.begin(), solution.Steps.begin() + solution.Steps.size() / 2);
    EXPECT_FALSE(EngineReplay::Wins(kWinnable, mode, half));
    std::vector<Step> refused = solution.Steps;
    // The refused step goes in front, so it meets the untouched deal. The rest is still the
    // winning line, which leaves this step as the one reason for the replay to fail.
    refused.insert(refused.begin(),
                   Step{Step::Kind::TableauToFoundation, {{EArea::Tableau, 0, 0}, {EArea::Fundamental, 0, 0}}});
    EXPECT_FALSE(EngineReplay::Wins(kWinnable, mode, refused));
}

TEST_P(SolverTest, ProvesTheDeadConstructionDead) {
    // One generator serves all five deals, so each call continues its sequence, and both draw
    // modes start again from the same seed.
    seedgen::SeedRandom random(11);
    for (int i = 0; i < 5; ++i) {
        const auto deal = seedgen::DealMaker::Dead(random);
        const auto solution = Solver::Solve(deal, GetParam().mode, 100000);
        EXPECT_EQ(solution.Result, Verdict::Dead) << "deal " << i;
        EXPECT_TRUE(solution.Steps.empty());
    }
}

TEST_P(SolverTest, StopsAtItsBudget) {
    const auto solution = Solver::Solve(kWinnable, GetParam().mode, 3);
    EXPECT_EQ(solution.Result, Verdict::OutOfBudget);
    // The node that crosses the limit is counted too: a budget of 3 ends with 4 nodes.
    EXPECT_EQ(solution.Nodes, 4);
}

// The engine's move list without the moves that differ only in which empty foundation pile takes an
// Ace (the board offers the first) or that move an Ace between piles.
std::vector<std::string> EngineMoves(const Solitaire& engine) {
    std::vector<Move> moves;
    engine.GetAllMoves(moves);
    std::vector<std::string> texts;
    const Move* lastToPile = nullptr;
    for (const auto& move : moves) {
        if (move.To.Area == EArea::Fundamental) {
            // Compares with the previous foundation move, kept or not, so a whole run from one
            // place shrinks to its first entry: an Ace listed for four empty piles gives one text,
            // not four. The pointer stays valid because moves is not changed during the loop.
            const bool samePlace = lastToPile != nullptr && lastToPile->From == move.From;
            lastToPile = &move;
            if (samePlace || move.From.Area == EArea::Fundamental) continue;
        }
        texts.push_back(move.ToString());
    }
    return texts;
}

// Draws are left out because EngineMoves gives card moves only. The caller compares the two lists
// as vectors, so the order of the moves has to agree as well as their content.
std::vector<std::string> BoardMoves(const std::vector<Step>& steps) {
    std::vector<std::string> texts;
    for (const auto& step : steps) {
        if (step.Type != Step::Kind::Draw) texts.push_back(step.Move.ToString());
    }
    return texts;
}

// Random hands played on the solver's board and the engine's side by side, drawing often so that draw
// one jumps: after every step both list the same moves and show the same waste and stock.
TEST_P(SolverTest, PlaysEveryStepAsTheRulesEngineDoesJumpDrawsIncluded) {
    const EDrawMode mode = GetParam().mode;
    seedgen::SeedRandom deals(3);
    int jumps = 0;
    for (int hand = 0; hand < 20; ++hand) {
        SCOPED_TRACE("hand " + std::to_string(hand));
        const auto deal = seedgen::DealMaker::Shuffled(deals);
        Board board(deal);
        Solitaire engine;
        engine.Load(EngineReplay::Record(deal));
        // The moves have their own generator, seeded by the hand's number, so the number of
        // choices made in one hand does not alter the next deal.
        std::mt19937 random(static_cast<unsigned>(hand));
        std::vector<Step> steps;
        std::vector<PokerCard> drawn;
        for (int turn = 0; turn < 300; ++turn) {
            steps.clear();
            board.Moves(steps);
            ASSERT_EQ(BoardMoves(steps), EngineMoves(engine)) << "turn " << turn;
            ASSERT_EQ(board.StockSize(), engine.GetStockCount()) << "turn " << turn;
            const auto& waste = engine.GetWastes();
            ASSERT_EQ(board.WasteTop(), waste.empty() ? -1 : waste.back().Serialize()) << "turn " << turn;
            if (steps.empty()) break;
            // Half the turns draw while the stock can.
            const bool canDraw = steps.back().Type == Step::Kind::Draw;
            // The other half picks among all steps, the draw included: with five steps the draw's
            // chance is 1/2 + 1/2 * 1/5 = 0.6. The step is copied, so it does not depend on the
            // list that the next turn clears.
            const Step step = canDraw && random() % 2 == 0 ? steps.back() : steps[random() % steps.size()];
            if (step.Type == Step::Kind::Draw) {
                const bool normalDraw = engine.GetStockCount() > 0 && mode == EDrawMode::Draw1;
                // Read before the draw changes the stock: the card at the back is what a plain
                // draw would give. A different card drawn counts as a jump. An empty stock is
                // excluded, as there is no such card to compare with.
                const int nextNormal = normalDraw ? engine.StockArea().GetStocks().back().Serialize() : -1;
                drawn.clear();
                bool recycled = false;
                engine.Draw(mode, drawn, recycled);
                jumps += normalDraw && !drawn.empty() && drawn.back().Serialize() != nextNormal ? 1 : 0;
            } else {
                PokerCard moved;
                ASSERT_TRUE(engine.Move(step.Move, moved)) << step.Move.ToString();
                PokerCard turned;
                // The engine takes a move in two calls, the move itself and this check of the pile
                // it left. The board does the same work in its single Play, so skipping the check
                // would let the two drift apart.
                engine.CheckFaceUp(step.Move.From, turned);
            }
            board.Play(step, mode);
        }
    }
    if (mode == EDrawMode::Draw1) {
        // Without a jump the comparison above would pass without having tried one, so draw one
        // must have met at least one in its twenty hands.
        EXPECT_GT(jumps, 0) << "no draw took a card from inside the stock";
    }
}

}  // namespace
