/*
 * Plays a deal many times with imperfect greedy players and averages how they do. Grade derives
 * one seed per playout and sums up the results of Play, which asks Board for the moves, drops
 * those that Solver::Worthwhile rejects and picks among the rest by Habit or at random. One
 * generator feeds each playout, so adding or moving a random draw changes the results for a given
 * seed.
 */
#include "solver/HumanPlay.h"

#include <random>
#include <vector>

#include "solver/Board.h"
#include "solver/Solver.h"

namespace solver {
namespace {

// A played card sets the idle count back to 0, so this cap is what ends a playout that keeps
// shifting cards between columns.
constexpr int StepLimit = 1500;

// Uniform in [0, 1) from the engine's bits alone, the same with every standard library.
double Uniform(std::mt19937_64& random) { return static_cast<double>(random() >> 11) * 0x1.0p-53; }

// Higher is preferred.
int Habit(const Board& board, const Step& step) {
    switch (step.Type) {
    case Step::Kind::TableauToFoundation:
    case Step::Kind::WasteToFoundation: return 5;
    case Step::Kind::TableauToTableau:
        // Moving the whole face-up part off face-down cards turns one up, which ranks above
        // playing the waste card; other column moves rank below it.
        if (step.Move.From.Sort == 0 && board.DownCount(step.Move.From.Index) > 0) return 4;
        return 2;
    case Step::Kind::WasteToTableau: return 3;
    case Step::Kind::Draw: return 1;
    case Step::Kind::FoundationToTableau: return 0;
    }
    return 0;
}

}  // namespace

bool HumanPlay::Play(const Deal& deal, EDrawMode mode, std::uint64_t seed, int& foundation) {
    std::mt19937_64 random(seed);
    const double noise = 0.25 * Uniform(random);
    const double notice = 0.7 + 0.3 * Uniform(random);
    const int drawCount = mode == EDrawMode::Draw1 ? 1 : 3;
    Board board(deal);
    std::vector<Step> moves;
    std::vector<Step> choices;
    int idleDraws = 0;
    for (int steps = 0; steps < StepLimit && !board.Won(); ++steps) {
        moves.clear();
        board.Moves(moves);
        choices.clear();
        for (const Step& step : moves) {
            if (step.Type == Step::Kind::FoundationToTableau || !Solver::Worthwhile(board, step)) continue;
            if (step.Type == Step::Kind::Draw || Uniform(random) < notice) choices.push_back(step);
        }
        // A draw is never overlooked, so an empty list means that stock and waste are used up and
        // no other move was noticed.
        if (choices.empty()) break;
        std::size_t pick = 0;
        if (Uniform(random) < noise) {
            pick = static_cast<std::size_t>(Uniform(random) * static_cast<double>(choices.size()));
        } else {
            // Ties are settled evenly in one pass: the second equal move replaces the pick with
            // chance 1/2, the third with 1/3, which leaves each of three at 1/3.
            int best = -1;
            int ties = 0;
            for (std::size_t i = 0; i < choices.size(); ++i) {
                const int habit = Habit(board, choices[i]);
                if (habit > best) {
                    best = habit;
                    ties = 1;
                    pick = i;
                } else if (habit == best && Uniform(random) * ++ties < 1.0) {
                    pick = i;
                }
            }
        }
        const Step& step = choices[pick];
        if (step.Type == Step::Kind::Draw) {
            // Twice through the stock without a card played: the player sees no way on.
            const int perPass = (board.StockAndWasteCount() + drawCount - 1) / drawCount + 1;
            // With 24 cards at draw 3 a pass is 8 draws and a recycle, so 9 steps, and the 19th
            // draw in a row ends the playout.
            if (++idleDraws > 2 * perPass) break;
        } else {
            idleDraws = 0;
        }
        board.Play(step, mode);
    }
    const bool won = board.Won();
    foundation = won ? 52 : board.FoundationCount();
    return won;
}

HumanPlay::Rate HumanPlay::Grade(const Deal& deal, EDrawMode mode, int playouts, std::uint64_t seed) {
    Rate rate;
    int wins = 0;
    long cards = 0;
    for (int i = 0; i < playouts; ++i) {
        int foundation = 0;
        // The multiplication spreads neighbouring seeds apart; with a plain sum, seed 5 at i = 1
        // and seed 6 at i = 0 would be the same player.
        wins += Play(deal, mode, seed * 0x9e3779b97f4a7c15ull + static_cast<std::uint64_t>(i) + 1, foundation) ? 1 : 0;
        cards += foundation;
    }
    if (playouts > 0) {
        rate.WinRate = static_cast<double>(wins) / playouts;
        rate.Progress = static_cast<double>(cards) / playouts;
    }
    return rate;
}

}  // namespace solver
