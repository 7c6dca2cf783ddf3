/*
 * Checks which seed id the next deal gets and how the stored record moves on from hand to hand.
 * MapManager serves the first five games from the guide rows and later ones through
 * TorvelSeedPresenter, which steps a value between 3 and 9 by the last result and draws from the
 * column of that number, or from the fail column in certain games. The managers are singletons, so
 * the fixture resets their tables and record before each test. It also scripts the random numbers,
 * which makes each pick predictable.
 */
#include <gtest/gtest.h>

#include <climits>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/data/SaveManager.h"
#include "game/deal/MapManager.h"
#include "platform/engine/FileIO.h"
#include "platform/engine/Random.h"
#include "platform/json/JsonRecord.h"
#include "support/CaseName.h"
#include "support/TempDataDir.h"

namespace {

// Columns Round3..Round9 hold "R<column><letter>", RoundFail "F<letter>"; row 2 leaves Round5 empty.
std::vector<TableTorvelSeedConfig> SeedRows() {
    std::vector<TableTorvelSeedConfig> rows;
    for (const char* letter : {"a", "b"}) {
        const std::string l = letter;
        // The id is taken from the size before the row is added, giving 1 and 2 ahead of the fixed
        // 3 below.
        rows.push_back({static_cast<int>(rows.size()) + 1, "R3" + l, "R4" + l, "R5" + l, "R6" + l, "R7" + l, "R8" + l,
                        "R9" + l, "F" + l});
    }
    rows.push_back({3, "R3c", "R4c", "", "R6c", "R7c", "R8c", "R9c", ""});
    return rows;
}

std::vector<TableGuideSeedConfig> GuideRows() {
    return {{1, "guide1"}, {2, "guide2"}, {3, "guide3"}, {4, "guide4"}, {5, "guide5"}};
}

class DealSelection : public ::testing::Test {
protected:
    void SetUp() override {
        // The record lives in a singleton and would carry over from the test before. It is cleared
        // before OnInit receives it.
        SaveManager::Instance().SeedData = {};
        TorvelSeedPresenter::Instance().OnInit(SeedRows(), SaveManager::Instance().SeedData);
        GuideSeedManager::Instance().guideSeedConfigs = GuideRows();
        // An empty script gives 0, which picks the first candidate, so tests without draws expect
        // the "a" row.
        platform::Random::SetGenerator([this] {
            if (draws.empty()) return 0u;
            const unsigned value = draws.front();
            draws.pop_front();
            return value;
        });
    }
    void TearDown() override {
        // The generator holds a pointer to this fixture and has to be replaced before the fixture
        // is destroyed.
        platform::Random::SetGenerator({});
        SaveManager::Instance().SeedData = {};
    }

    // Tests set this record before a pick and read it afterwards, as the presenter changes it in
    // place.
    TorvelSeedTriggerData& Record() { return SaveManager::Instance().SeedData; }

    // The "seed" file as saved, nothing when it was never written.
    std::optional<TorvelSeedTriggerData> Saved() const {
        // Reads the file itself and not the singleton, so a change that was made in memory but
        // never saved is noticed.
        const auto text = platform::ReadFile(dir.Path() / "seed.dat");
        if (!text) return std::nullopt;
        TorvelSeedTriggerData saved;
        EXPECT_TRUE(platform::JsonFromText(*text, saved));
        return saved;
    }

    TempDataDir dir;
    std::deque<unsigned> draws;  // the scripted random source; 0 once used up
};

struct StepCase {
    const char* name;
    // The values are DistributeValue, TriggerValue and IsReverse, in that order.
    TorvelSeedTriggerData before;
    int game;  // the number of the game the pick is for
    SeedState state;
    TorvelSeedTriggerData after;
    std::optional<std::string> seedId;  // the first candidate of the column
};

class SelectionStep : public DealSelection, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SelectionStep, MovesTheValueAndDrawsFromItsColumn) {
    const StepCase& c = GetParam();
    // No draws are scripted here, so the seed id shows just which column was used.
    Record() = c.before;
    EXPECT_EQ(TorvelSeedPresenter::Instance().LoadTableSeedId(c.game, c.state), c.seedId);
    EXPECT_EQ(Record().DistributeValue, c.after.DistributeValue);
    EXPECT_EQ(Record().TriggerValue, c.after.TriggerValue);
    EXPECT_EQ(Record().IsReverse, c.after.IsReverse);
    const auto saved = Saved();
    // A pick has to save the record when it changes the value or the reverse flag, and leaves no
    // file otherwise. For game 6 with nothing changed, no claim is made about the file.
    const bool changed = c.before.DistributeValue != c.after.DistributeValue || c.before.IsReverse != c.after.IsReverse;
    if (changed) {
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->DistributeValue, c.after.DistributeValue);
        EXPECT_EQ(saved->IsReverse, c.after.IsReverse);
    } else if (c.game != 6) {
        EXPECT_FALSE(saved.has_value()) << "a pick that changes nothing writes nothing";
    }
}

// Game 6 starts at 6 whatever the result. A win adds 1, and past 9 it wraps to 3; a loss takes 2
// but stops at 3, and from 3 it wraps to 9. A wrap sets the reverse flag, and the next step then
// goes to 4 and clears it. A win at or below the trigger value lowers by 1. A value outside 3 to 9
// is read as 6: 12 with a win gives 7, while without a result the stored 12 stays. Games 15 and 25
// use the fail column and keep the record.
INSTANTIATE_TEST_SUITE_P(
    Steps, SelectionStep,
    ::testing::Values(
        StepCase{"FirstAdaptiveGameIsSixAfterALoss", {9, 0, false}, 6, SeedState::Lose, {6, 0, false}, "R6a"},
        StepCase{"FirstAdaptiveGameIsSixAfterAWin", {4, 0, false}, 6, SeedState::Win, {6, 0, false}, "R6a"},
        StepCase{"WinRaisesByOne", {5, 0, false}, 9, SeedState::Win, {6, 0, false}, "R6a"},
        StepCase{"WinAtEightReachesNine", {8, 0, false}, 9, SeedState::Win, {9, 0, false}, "R9a"},
        StepCase{"WinAtNineWrapsToThree", {9, 0, false}, 9, SeedState::Win, {3, 0, true}, "R3a"},
        StepCase{"WinNotAboveTheTriggerLowersByOne", {5, 5, false}, 9, SeedState::Win, {4, 5, false}, "R4a"},
        StepCase{"LossLowersByTwo", {7, 0, false}, 9, SeedState::Lose, {5, 0, false}, "R5a"},
        StepCase{"LossAtFiveStopsAtThree", {5, 0, false}, 9, SeedState::Lose, {3, 0, false}, "R3a"},
        StepCase{"LossAtFourStopsAtThree", {4, 0, false}, 9, SeedState::Lose, {3, 0, false}, "R3a"},
        StepCase{"LossAtThreeWrapsToNine", {3, 0, false}, 9, SeedState::Lose, {9, 0, true}, "R9a"},
        StepCase{"AfterAWrapFourEvenAfterAWin", {3, 0, true}, 9, SeedState::Win, {4, 0, false}, "R4a"},
        StepCase{"AfterAWrapFourEvenAfterALoss", {9, 0, true}, 9, SeedState::Lose, {4, 0, false}, "R4a"},
        StepCase{"AfterAWrapFourWithNoResult", {9, 0, true}, 9, SeedState::Init, {4, 0, false}, "R4a"},
        StepCase{"NoResultKeepsTheValue", {7, 0, false}, 9, SeedState::Init, {7, 0, false}, "R7a"},
        StepCase{"NoneKeepsTheValue", {7, 0, false}, 9, SeedState::None, {7, 0, false}, "R7a"},
        StepCase{"TenthGameIsDeadAndKeepsTheRecord", {7, 0, true}, 15, SeedState::Lose, {7, 0, true}, "Fa"},
        StepCase{"TwentiethGameIsDead", {3, 0, false}, 25, SeedState::Win, {3, 0, false}, "Fa"},
        StepCase{"NoValueYetReadsSix", {0, 0, false}, 9, SeedState::Init, {0, 0, false}, "R6a"},
        StepCase{"NoValueYetStepsFromSix", {0, 0, false}, 9, SeedState::Win, {7, 0, false}, "R7a"},
        StepCase{"ValueBelowTheRangeStepsFromSix", {1, 0, false}, 9, SeedState::Lose, {4, 0, false}, "R4a"},
        StepCase{"ValueAboveTheRangeStepsFromSix", {12, 0, false}, 9, SeedState::Win, {7, 0, false}, "R7a"},
        StepCase{"ValueAboveTheRangeReadsSix", {12, 0, false}, 9, SeedState::Init, {12, 0, false}, "R6a"},
        StepCase{"ValueBelowTheRangeReadsSix", {-4, 0, false}, 9, SeedState::None, {-4, 0, false}, "R6a"},
        StepCase{"ValueBetweenZeroAndThreeReadsSix", {2, 0, false}, 9, SeedState::Init, {2, 0, false}, "R6a"}),
    CaseName());

TEST_F(DealSelection, EveryNonEmptyCellOfTheColumnCanBeDrawnInRowOrder) {
    Record().DistributeValue = 3;
    // The number is reduced to the count of candidates: with three cells, 5 leaves 2 and gives R3c
    // again.
    draws = {0, 1, 2, 5};
    std::vector<std::optional<std::string>> picks;
    for (int i = 0; i < 4; ++i) picks.push_back(TorvelSeedPresenter::Instance().LoadRandomSeed());
    EXPECT_EQ(picks, (std::vector<std::optional<std::string>>{"R3a", "R3b", "R3c", "R3c"}));

    // Round5 and RoundFail skip the empty cell of row 3.
    Record().DistributeValue = 5;
    // Both columns have two usable cells here. So 1 gives R5b, and 2 wraps round to the first
    // cell, Fa.
    draws = {1, 2};
    EXPECT_EQ(TorvelSeedPresenter::Instance().LoadRandomSeed(), "R5b");
    EXPECT_EQ(TorvelSeedPresenter::Instance().LoadDeadSeed(), "Fa");
}

TEST_F(DealSelection, AColumnWithOneSeedIdAlwaysGivesIt) {
    // The single filled cell is in Round6, which is the column used because the cleared record
    // holds 0 and that reads as 6.
    TorvelSeedPresenter::Instance().OnInit(
        {{1, "", "", "", "", "", "", "", ""}, {2, "", "", "", "only", "", "", "", ""}}, Record());
    for (unsigned draw : {0u, 1u, 7u}) {
        draws = {draw};
        EXPECT_EQ(TorvelSeedPresenter::Instance().LoadRandomSeed(), "only");
    }
}

TEST_F(DealSelection, AnEmptyColumnGivesNoSeedId) {
    // Only Round3 is filled. Game 9 looks in Round6 and game 15 in the fail column, and neither
    // falls back to another column.
    TorvelSeedPresenter::Instance().OnInit({{1, "x", "", "", "", "", "", "", ""}}, Record());
    EXPECT_EQ(TorvelSeedPresenter::Instance().LoadTableSeedId(9, SeedState::Init), std::nullopt);
    EXPECT_EQ(TorvelSeedPresenter::Instance().LoadTableSeedId(15, SeedState::Init), std::nullopt);
}

TEST_F(DealSelection, GuideGamesComeFromTheGuideRowsAndAMissingRowGivesNothing) {
    // The argument is the number of deals before this one, so 0 asks for id 1. Rows are found by
    // id and not by position, and of the two rows with id 2 the first wins. Id 3 is missing and
    // gives nothing instead of an adaptive pick.
    GuideSeedManager::Instance().guideSeedConfigs = {{2, "second"}, {1, "first"}, {2, "again"}, {4, "fourth"}};
    EXPECT_EQ(MapManager::Instance().CreateMap(0), "first");
    EXPECT_EQ(MapManager::Instance().RecreateMap(1, false), "second");
    EXPECT_EQ(MapManager::Instance().CreateMap(2), std::nullopt);
    EXPECT_EQ(MapManager::Instance().RecreateMap(3, true), "fourth");
    EXPECT_FALSE(Saved().has_value());
}

// A new-deal count at the limit (a tampered player file) still picks from the table.
TEST_F(DealSelection, ANewDealCountAtTheLimitPicksWithoutOverflow) {
    // The game number is one more than this count, which int cannot hold here. Which seed id comes
    // back is left open.
    EXPECT_TRUE(MapManager::Instance().CreateMap(INT_MAX).has_value());
}

// Twenty-six games of one player, each next deal picked when the hand before ends, as the level
// manager does: the first through CreateMap, then RecreateMap with the new-deal count and the result.
TEST_F(DealSelection, ScriptedRunOfTwentySixGames) {
    // Games 1 to 25; the results of the guide games do not matter.
    const std::string results =
        "WLLWW"
        "WWWWLLLWWLWWLWWWWWWW";
    // Number 1 gives the "b" row in columns of two cells and of three alike, so the digit in the
    // id shows the column.
    draws = std::deque<unsigned>(40, 1);  // always the second candidate
    struct Expected {
        std::string seedId;
        int value;
        bool reverse;
    };
    // After the win in game 9 the value 9 wraps to 3, the loss after it leads to 4, and the next
    // goes to 4 - 2, held at 3. The deal of game 15 ignores the result of game 14 and stays at 4,
    // but the loss in game 15 counts again and gives 3 for game 16.
    const std::vector<Expected> expected = {
        {"guide1", 0, false}, {"guide2", 0, false}, {"guide3", 0, false}, {"guide4", 0, false}, {"guide5", 0, false},
        {"R6b", 6, false},    {"R7b", 7, false},    {"R8b", 8, false},    {"R9b", 9, false},    {"R3b", 3, true},
        {"R4b", 4, false},    {"R3b", 3, false},    {"R9b", 9, true},     {"R4b", 4, false},    {"Fb", 4, false},
        {"R3b", 3, false},    {"R4b", 4, false},    {"R5b", 5, false},    {"R3b", 3, false},    {"R4b", 4, false},
        {"R5b", 5, false},    {"R6b", 6, false},    {"R7b", 7, false},    {"R8b", 8, false},    {"Fb", 8, false},
        {"R9b", 9, false},
    };
    std::vector<std::optional<std::string>> deals = {MapManager::Instance().CreateMap(0)};
    for (int game = 1; game < 26; ++game) {
        deals.push_back(MapManager::Instance().RecreateMap(game, results[static_cast<std::size_t>(game - 1)] == 'W'));
        SCOPED_TRACE(::testing::Message() << "deal of game " << game + 1);
        EXPECT_EQ(Record().DistributeValue, expected[static_cast<std::size_t>(game)].value);
        EXPECT_EQ(Record().IsReverse, expected[static_cast<std::size_t>(game)].reverse);
    }
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(deals[i], expected[i].seedId) << "game " << i + 1;
    // Games 6 to 26 are 21 picks, the two from the fail column included, and each takes one
    // number.
    EXPECT_EQ(draws.size(), 40u - 21u) << "one draw per adaptive pick, none for a guide game";
    const auto saved = Saved();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->DistributeValue, 9);
    EXPECT_FALSE(saved->IsReverse);
}

}  // namespace
