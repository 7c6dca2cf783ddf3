/*
 * Tests the player statistics, bests and counters of GameDataManager and that changes reach the
 * save file at once. The manager works through a pointer to the record owned by SaveManager, so a
 * test has to run SetUp after the file changes and before it uses the manager. Results are
 * compared both in memory and in a second copy loaded from disk. Statistics are kept apart for the
 * two modes, in Draw1 and Draw3.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "core/data/GameDataManager.h"
#include "core/data/JsonExt.h"
#include "core/data/SaveManager.h"
#include "platform/engine/FileIO.h"
#include "support/CaseName.h"
#include "support/TempDataDir.h"

namespace {

class GameDataManagerTest : public ::testing::Test {
protected:
    // Some tests call this again in their middle, to load the save anew after they have deleted or
    // written files.
    void SetUp() override {
        SaveManager::Instance().Init();
        data._data = &SaveManager::Instance().PlayerSaveData;
    }
    // What the file "player" holds now, as the next start would load it.
    PlayerSaveData Stored() {
        auto record = JsonExt::SafeLoad("player", PlayerSaveData{});
        record.Check();
        return record;
    }

    TempDataDir dir;
    GameDataManager& data = GameDataManager::Instance();
};

// One hand's end: a win with its score, moves and seconds, a loss, or a reset of the mode's statistics.
struct Step {
    enum Kind { Win, Loss, Reset } kind;
    int score = 0, moves = 0, seconds = 0;
};
Step W(int score, int moves, int seconds) { return {Step::Win, score, moves, seconds}; }
// Score, moves and seconds stay 0 for a loss or a reset, and the test does not read them.
const Step L{Step::Loss};
const Step R{Step::Reset};

// The cases fill these fields by position, so their order matters. The last two count wins in a
// row, although they are compared with CurrentWinningMoves and LongestWinningMoves.
struct Figures {
    float games, won, highest, averageScore;
    int shortestTime, averageTime;
    float fewestMoves, averageMoves, current, longest;
};

struct StatisticsCase {
    const char* name;
    std::vector<Step> steps;
    Figures expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StatisticsCase. Without it a case is printed as raw bytes.
void PrintTo(const StatisticsCase& c, std::ostream* os) { *os << c.name; }

class StatisticsTest : public GameDataManagerTest, public ::testing::WithParamInterface<StatisticsCase> {};

TEST_P(StatisticsTest, FiguresOfTheMode) {
    // Mode 0 is stored in Draw1 and mode 3 in Draw3.
    for (int mode : {0, 3}) {
        SCOPED_TRACE(mode);
        // Each mode starts from an empty save. Without this, the second pass would find the games
        // of the first and the check for an untouched other mode would fail.
        SaveManager::DeleteAll();
        SetUp();
        for (const Step& step : GetParam().steps) {
            if (step.kind == Step::Win) data.AddStatistics(mode, step.score, step.moves, step.seconds);
            if (step.kind == Step::Loss) data.AddStatistics(mode);
            if (step.kind == Step::Reset) data.ResetStatistics(mode);
        }
        const GameStatisticsData f = data.GetStatisticsData(mode);
        const Figures& e = GetParam().expected;
        EXPECT_EQ(f.GamesCount, e.games);
        EXPECT_EQ(f.GameWon, e.won);
        EXPECT_EQ(f.HighestScore, e.highest);
        EXPECT_EQ(f.AverageScore, e.averageScore);
        EXPECT_EQ(f.ShortestWinningTime, e.shortestTime);
        EXPECT_EQ(f.AverageWinningTime, e.averageTime);
        EXPECT_EQ(f.FewestWinningMoves, e.fewestMoves);
        EXPECT_EQ(f.AverageWinningMoves, e.averageMoves);
        EXPECT_EQ(f.CurrentWinningMoves, e.current);
        EXPECT_EQ(f.LongestWinningMoves, e.longest);

        // Every step was written at once, and the other mode is untouched.
        EXPECT_EQ(platform::JsonToText(Stored().Draw1), platform::JsonToText(data._data->Draw1));
        EXPECT_EQ(platform::JsonToText(Stored().Draw3), platform::JsonToText(data._data->Draw3));
        const auto& other = mode == 0 ? data._data->Draw3 : data._data->Draw1;
        EXPECT_EQ(other->GameCount, 0);
    }
}

// Averages divide by wins, not by games, and drop the fraction: scores 100, 200 and 301 make 601 /
// 3 = 200, times 61 / 3 = 20 and moves 271 / 3 = 90. After two wins and a loss the scores still
// average 10 / 2 = 5. A running streak counts as the longest as soon as it passes the old one, so
// two wins, a loss and three wins give 3 and 3. A reset also clears the bests: the win after it
// has 70 as its shortest time, although 20 came before.
INSTANTIATE_TEST_SUITE_P(
    Modes, StatisticsTest,
    ::testing::Values(
        StatisticsCase{"NoGames", {}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        StatisticsCase{"AveragesTruncate",
                       {W(100, 90, 10), W(200, 80, 20), W(301, 101, 31)},
                       {3, 3, 301, 200, 10, 20, 80, 90, 3, 3}},
        StatisticsCase{"GamesButNoWin", {L, L}, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        StatisticsCase{"LossEndsTheStreak", {W(5, 90, 60), W(5, 90, 60), L}, {3, 2, 5, 5, 60, 60, 90, 90, 0, 2}},
        StatisticsCase{"ShorterRunKeepsTheLongest",
                       {W(5, 90, 60), W(5, 90, 60), L, W(5, 90, 60), W(5, 90, 60)},
                       {5, 4, 5, 5, 60, 60, 90, 90, 2, 2}},
        StatisticsCase{"LongerRunCountsBeforeItEnds",
                       {W(5, 90, 60), W(5, 90, 60), L, W(5, 90, 60), W(5, 90, 60), W(5, 90, 60)},
                       {6, 5, 5, 5, 60, 60, 90, 90, 3, 3}},
        StatisticsCase{"ResetThenOneWin", {W(900, 30, 20), L, R, W(40, 50, 70)}, {1, 1, 40, 40, 70, 70, 50, 50, 1, 1}},
        StatisticsCase{"ResetAlone", {W(900, 30, 20), R}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}),
    CaseName());

TEST_F(GameDataManagerTest, BestsCompareStrictlyFromTheNewPlayersValues) {
    // A new player's best move and time start above 500 and 3000, so that a first win can beat
    // them, while the best score starts where a 0 does not beat it.
    EXPECT_TRUE(data.IsNewBestMove(500));
    EXPECT_TRUE(data.IsNewBestTime(3000));
    EXPECT_FALSE(data.IsNewBestScore(0));

    data.UpdateBestScore(0);
    data.UpdateBestMove(120);
    data.UpdateBestTime(95);
    // A result equal to the best is not a new best; 119 moves beat 120, but 120 do not.
    EXPECT_FALSE(data.IsNewBestMove(120));
    EXPECT_FALSE(data.IsNewBestTime(95));
    EXPECT_TRUE(data.IsNewBestMove(119));

    data.UpdateBestMove(130);  // worse: kept
    data.UpdateBestScore(10);
    const PlayerSaveData stored = Stored();
    EXPECT_EQ(stored.BestMove, 120);
    EXPECT_EQ(stored.BestTime, 95);
    EXPECT_EQ(stored.BestScore, 10);
}

TEST_F(GameDataManagerTest, CountersAreWrittenAtOnce) {
    EXPECT_TRUE(data.IsFirstGame());
    data.AddGameCount();
    data.AddNewGameCount();
    data.AddNewGameCount();
    data.AddTodayGameCount();
    data.AddWinGameCount();
    data.AddPlayerClickCount();
    data.AddTotalAddCount();
    data.SetSeedId("seed-12");
    data.AddStatistics(0, 70, 1, 1);
    data.AddStatistics(1, 30, 1, 1);

    EXPECT_FALSE(data.IsFirstGame());
    // The total adds up both modes: 70 from mode 0 and 30 from mode 1.
    EXPECT_EQ(data.GetAllScore(), 100);
    PlayerSaveData stored = Stored();
    EXPECT_EQ(stored.PlayCount, 1);
    EXPECT_EQ(stored.NewGameCount, 2);
    EXPECT_EQ(stored.TodayPlayCount, 1);
    EXPECT_EQ(stored.WinGameCount, 1);
    EXPECT_EQ(stored.PlayerClickCount, 1);
    EXPECT_EQ(stored.TotalAdCount, 1);
    EXPECT_EQ(stored.SeedId, "seed-12");

    // Only today's count goes back to zero; PlayCount keeps its 1, and the new game count is
    // overwritten with 9, not added to.
    data.ResetToday();
    data.SetNewGameCount(9);
    stored = Stored();
    EXPECT_EQ(stored.TodayPlayCount, 0);
    EXPECT_EQ(stored.NewGameCount, 9);
    EXPECT_EQ(stored.PlayCount, 1);
}

// Counters as a tampered or very old "player" file may hold them: at the int limits.
TEST_F(GameDataManagerTest, CountersFromAFileStopAtTheirLimit) {
    // The adjacent literals join into one JSON text. LongestWinStreak is left out of Draw1, so its
    // value at the end has to come from the steps below.
    ASSERT_TRUE(platform::WriteFileAtomic(
        dir.Path() / "player.dat",
        R"({"PlayCount":2147483647,"NewGameCount":2147483647,"TodayPlayCount":2147483647,"WinGameCount":2147483647,)"
        R"("PlayerClickCount":2147483647,"TotalAdCount":2147483647,)"
        R"("Draw1":{"GameCount":2147483647,"WinCount":2147483647,"TotalScore":2147483647,"TotalTime":2147483647,)"
        R"("TotalMove":2147483647,"WinStreak":2147483647,"ShortestTime":5,"ShortestMove":5},)"
        R"("Draw3":{"GameCount":0,"WinCount":-1,"TotalScore":-2147483648,"TotalTime":-2147483648,)"
        R"("TotalMove":-2147483648}})"));
    // Loads the file just written; the record that the fixture loaded before the test knows
    // nothing of it.
    SetUp();
    data.AddGameCount();
    data.AddNewGameCount();
    data.AddTodayGameCount();
    data.AddWinGameCount();
    data.AddPlayerClickCount();
    data.AddTotalAddCount();
    // The win has to come before the loss: it carries the full WinStreak over into
    // LongestWinStreak, and the loss then ends the streak. Adding 500 to a full TotalScore must
    // leave it at INT_MAX and not wrap to a negative number.
    data.AddStatistics(0, 500, 90, 60);
    data.AddStatistics(0);

    const PlayerSaveData stored = Stored();
    for (int counter :
         {stored.PlayCount, stored.NewGameCount, stored.TodayPlayCount, stored.WinGameCount, stored.PlayerClickCount,
          stored.TotalAdCount, stored.Draw1->GameCount, stored.Draw1->WinCount, stored.Draw1->TotalScore,
          stored.Draw1->TotalTime, stored.Draw1->TotalMove, stored.Draw1->LongestWinStreak}) {
        EXPECT_EQ(counter, INT_MAX);
    }
    // A win count below one gives no averages rather than a division that traps (INT_MIN / -1).
    const GameStatisticsData draw3 = data.GetStatisticsData(1);
    EXPECT_EQ(draw3.GameWon, 0);
    EXPECT_EQ(draw3.AverageScore, 0);
    EXPECT_EQ(draw3.AverageWinningTime, 0);
    // Total score and win count both stand at INT_MAX, so their quotient is exactly 1.
    EXPECT_EQ(data.GetStatisticsData(0).AverageScore, 1.0f);
}

}  // namespace
