/*
 * Takes the shipped seed tables from the fixture and checks that they still hold. Table ids are
 * turned back into deals through the map loader; one test examines the rows of three tables for
 * their cards and win rates, the other solves a sample again in both draw modes. A claimed win has
 * to pass twice, once in the solver and once when its steps are replayed on the rules engine.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/config/RoundTableData.h"
#include "game/deal/MapLoader.h"
#include "seeds/DealLayout.h"
#include "solver/EngineReplay.h"
#include "solver/Solver.h"
#include "support/ShippedConfig.h"

namespace {

using Row = TableTorvelSeedConfig;

// The budget the tables were graded with: the solver is deterministic, so every committed deal wins
// again under it.
constexpr long GradingBudget = 150000;
// Rows of each column solved again.
constexpr std::size_t SampleRows = 3;

class CommittedTables : public ShippedSeedTables {
protected:
    // Gives no deal when the loader knows no table of this id, so callers assert has_value()
    // before they dereference.
    static std::optional<solver::Deal> DealOf(const std::string& id) {
        const GameTableConfig* config = MapLoader::LoadTableConfig(id);
        return config != nullptr ? seedgen::DealLayout::FromConfig(*config) : std::nullopt;
    }

    // The first rows of a column, or the guide games.
    static std::vector<std::string> Sample(std::string Row::*column) {
        std::vector<std::string> ids;
        for (const auto& row : game.TableTorvelSeed) {
            // Empty cells don't use up the sample: a column reading "", A, B, "", C, D gives A, B,
            // C.
            if (ids.size() < SampleRows && !(row.*column).empty()) ids.push_back(row.*column);
        }
        return ids;
    }
};

TEST_F(CommittedTables, EveryRowDecodesToFiftyTwoDifferentCardsWithATwoDecimalWinRate) {
    // regex_match has to cover the whole text, so "0.57" and "1.00" pass while "0.5" and "0.570"
    // fail.
    const std::regex twoDecimals("[01]\\.[0-9]{2}");
    for (const auto* table : {&penko, &dunmere, &torvel}) {
        for (const auto& row : *table) {
            SCOPED_TRACE(row.TableId);
            const auto deal = DealOf(row.TableId);
            ASSERT_TRUE(deal.has_value());
            // A card dealt twice collapses in the set and leaves fewer than 52.
            EXPECT_EQ(std::set<int>(deal->begin(), deal->end()).size(), 52u);
            EXPECT_TRUE(std::regex_match(row.WinningRate, twoDecimals)) << row.WinningRate;
        }
    }
}

TEST_F(CommittedTables, SampledDealsOfEveryColumnWinAgainInBothDrawModesAndTheDeadOnesStayDead) {
    std::vector<std::string> winnable;
    for (const auto& guide : game.TableGuideSeed) winnable.push_back(guide.SeedName);
    for (const auto column :
         {&Row::Round3, &Row::Round4, &Row::Round5, &Row::Round6, &Row::Round7, &Row::Round8, &Row::Round9}) {
        for (const auto& id : Sample(column)) winnable.push_back(id);
    }
    for (const EDrawMode mode : {EDrawMode::Draw1, EDrawMode::Draw3}) {
        for (const auto& id : winnable) {
            SCOPED_TRACE(id + (mode == EDrawMode::Draw1 ? " draw 1" : " draw 3"));
            const auto deal = DealOf(id);
            ASSERT_TRUE(deal.has_value());
            const auto solution = solver::Solver::Solve(*deal, mode, GradingBudget);
            // Steps are worth replaying only after a win, so any other verdict ends the test here.
            ASSERT_EQ(solution.Result, solver::Verdict::Won);
            EXPECT_TRUE(solver::EngineReplay::Wins(*deal, mode, solution.Steps));
        }
        for (const auto& id : Sample(&Row::RoundFail)) {
            SCOPED_TRACE(id);
            const auto deal = DealOf(id);
            ASSERT_TRUE(deal.has_value());
            EXPECT_EQ(solver::Solver::Solve(*deal, mode, GradingBudget).Result, solver::Verdict::Dead);
        }
    }
}

}  // namespace
