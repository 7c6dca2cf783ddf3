/*
 * Checks the shipped deal tables and the game config against the real loader: each table row must
 * decode to a full deck on its own channel, and each id the config names must be backed by a row.
 * The fixture's base supplies the three tables and the config, and the two static helpers find the
 * table a decoded deal belongs to and look the id up in it. That second look is needed because the
 * loader also answers for an id that has no row. The last test lays the RoundFail deals out itself
 * and runs the rules board through the stock, expecting no move at any point.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/config/RoundTableData.h"
#include "game/control/LevelMapHelper.h"
#include "game/deal/MapLoader.h"
#include "rules/Solitaire.h"
#include "support/ShippedConfig.h"

namespace {

class ShippedTables : public ShippedSeedTables {
protected:
    // The table the id's decoder reads, told by the channel of its answer.
    static const std::vector<RoundTableData>& TableOf(const GameTableConfig& deal) {
        // Whatever is neither Penko nor Torvel falls to dunmere, whose rows decode with
        // DataChannel::None.
        return deal.DataChannel == DataChannel::Penko    ? penko
               : deal.DataChannel == DataChannel::Torvel ? torvel
                                                         : dunmere;
    }

    static bool HasRow(const std::vector<RoundTableData>& table, const std::string& id) {
        for (const auto& row : table) {
            if (row.TableId == id) return true;
        }
        return false;
    }
};

TEST_F(ShippedTables, EveryRowRoutesToItsOwnTableAndDecodesToFiftyTwoDifferentCards) {
    const std::map<DataChannel, const std::vector<RoundTableData>*> tables = {
        {DataChannel::Penko, &penko}, {DataChannel::None, &dunmere}, {DataChannel::Torvel, &torvel}};
    std::size_t rows = 0;
    for (const auto& [channel, table] : tables) {
        std::set<std::string> ids;
        for (const auto& row : *table) {
            SCOPED_TRACE(row.TableId);
            // The set starts empty for each table, so this catches a repeat inside one table; the
            // channel check below catches a row that is routed to another table.
            EXPECT_TRUE(ids.insert(row.TableId).second) << "the id is given twice";
            const GameTableConfig* deal = MapLoader::LoadTableConfig(row.TableId);
            ASSERT_NE(deal, nullptr);
            EXPECT_TRUE(deal->IsFullDeck());
            EXPECT_EQ(deal->DataChannel, channel);
            EXPECT_EQ(deal->WinningRate, row.WinningRate);
            EXPECT_FALSE(row.WinningRate.empty());
        }
        rows += table->size();
    }
    EXPECT_GE(rows, 300u);
    EXPECT_TRUE(HasRow(penko, MapLoader::FallbackSeedId));
}

TEST_F(ShippedTables, EveryIdOfTheGameConfigHasARealRow) {
    std::vector<std::string> ids;
    for (const auto& row : game.TableTorvelSeed) {
        for (const std::string* cell : {&row.Round3, &row.Round4, &row.Round5, &row.Round6, &row.Round7, &row.Round8,
                                        &row.Round9, &row.RoundFail}) {
            // A row may fill some columns and leave others empty; an empty cell is not an id and
            // must not reach the loader here.
            if (!cell->empty()) ids.push_back(*cell);
        }
    }
    for (const auto& row : game.TableGuideSeed) ids.push_back(row.SeedName);
    for (const auto& id : ids) {
        SCOPED_TRACE(id);
        const GameTableConfig* deal = MapLoader::LoadTableConfig(id);
        ASSERT_NE(deal, nullptr);
        EXPECT_TRUE(HasRow(TableOf(*deal), id)) << "decoded from the built-in default, not a row";
    }
}

// Saved hands and player records keep the ids of earlier tables; a regeneration drops deals the solver
// could not prove winnable. These ids were shipped once and have no row now: each still deals a hand.
TEST_F(ShippedTables, AStartWithAnIdThatNoLongerHasARowStillDealsAFullHand) {
    for (const std::string id : {"dunmere1", "penko5", "torvel3", "torvelspeed12"}) {
        SCOPED_TRACE(id);
        const GameTableConfig* deal = MapLoader::LoadTableConfig(id);
        ASSERT_NE(deal, nullptr);
        // Guards the premise of the test: should an id come back into its table, the rest would
        // pass without touching the case of a missing row.
        ASSERT_FALSE(HasRow(TableOf(*deal), id)) << "pick an id the tables no longer hold";
        InGameSaveData record;
        LevelMapHelper::CreateGame(id, 1, record);
        EXPECT_TRUE(record.HasFullDeck());
        // The hand stays filed under the id it was started with, even though no row carries it.
        EXPECT_EQ(record.SeedId, id);
        EXPECT_EQ(record.T7.size(), 6u);
        // The seven columns take 1 + 2 + ... + 7 = 28 cards, which leaves 52 - 28 = 24 for the
        // stock; column 7 hides 6 of its 7.
        EXPECT_EQ(record.S.size(), 24u);
    }
}

TEST_F(ShippedTables, EveryColumnHasCandidatesAndTheGuideHasFiveGames) {
    using Row = TableTorvelSeedConfig;
    for (const auto column : {&Row::Round3, &Row::Round4, &Row::Round5, &Row::Round6, &Row::Round7, &Row::Round8,
                              &Row::Round9, &Row::RoundFail}) {
        int candidates = 0;
        // The pointer to member picks the field, so one loop counts the filled cells of each
        // column in turn.
        for (const auto& row : game.TableTorvelSeed) candidates += (row.*column).empty() ? 0 : 1;
        EXPECT_GT(candidates, 0);
    }
    // Asserted before the loop, which indexes entries 0 to 4 and wants GuideTableId to run from 1
    // to 5 in table order.
    ASSERT_EQ(game.TableGuideSeed.size(), 5u);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(game.TableGuideSeed[static_cast<std::size_t>(n - 1)].GuideTableId, n);
}

// Laid out as the game deals: column k holds k - 1 face-down cards under one face-up card.
InGameSaveData Lay(const GameTableConfig& deal) {
    InGameSaveData record;
    std::vector<int>* faceDown[] = {&record.T1, &record.T2, &record.T3, &record.T4, &record.T5, &record.T6, &record.T7};
    std::vector<int>* faceUp[] = {&record.T1up, &record.T2up, &record.T3up, &record.T4up,
                                  &record.T5up, &record.T6up, &record.T7up};
    // One cursor runs through the deck across all columns: index 0 shows card 0, index 1 hides
    // card 1 and shows card 2, index 2 hides cards 3 and 4 and shows card 5. After index 6 it
    // stands at 28, where the stock begins.
    std::size_t next = 0;
    for (std::size_t column = 0; column < 7; ++column) {
        for (std::size_t row = 0; row < column; ++row) faceDown[column]->push_back(deal.allCards[next++].GetCode());
        faceUp[column]->push_back(deal.allCards[next++].GetCode());
    }
    for (; next < deal.allCards.size(); ++next) record.S.push_back(deal.allCards[next].GetCode());
    return record;
}

TEST_F(ShippedTables, NoCardOfADeadDealCanEverMove) {
    for (const auto& row : game.TableTorvelSeed) {
        if (row.RoundFail.empty()) continue;
        SCOPED_TRACE(row.RoundFail);
        const GameTableConfig* deal = MapLoader::LoadTableConfig(row.RoundFail);
        ASSERT_NE(deal, nullptr);
        // The draw mode decides which waste cards come to the top, so a deal must be dead in both
        // modes, each on a freshly loaded board.
        for (const EDrawMode mode : {EDrawMode::Draw1, EDrawMode::Draw3}) {
            Solitaire board;
            board.Load(Lay(*deal));
            std::vector<Move> moves;
            std::vector<PokerCard> drawn;
            // 75 draws go through the 24 stock cards about three times one by one, and more often
            // three at a time.
            for (int draw = 0; draw < 3 * 25; ++draw) {
                board.GetAllMoves(moves);
                // Moves are read before each draw, so draw 0 covers the bare deal; a failure
                // prints the first move found.
                ASSERT_TRUE(moves.empty()) << moves.front().ToString() << " after " << draw << " draws";
                bool recycled = false;
                board.Draw(mode, drawn, recycled);
            }
        }
    }
}

}  // namespace
