/*
 * Tests the Journey manager, which finds the activity the wall clock falls in, hands out its next
 * level and records wins and collection pieces in the save data. The manager's state is static;
 * the fixture supplies the tables, the saved record and CheckAt, which sets the clock and runs the
 * activity check. A win takes two steps, GetLevelParam to take up a level and Complete to record
 * it, so what happens between the two matters. The fixture's tables hold activities 2, 3 and 4
 * with six levels each and leave March 2026 free before activity 4.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "JourneyFixture.h"
#include "core/data/JsonExt.h"
#include "platform/engine/Paths.h"
#include "support/CaseName.h"
#include "support/LogCapture.h"

namespace {

using Modules::Journey::Config::Recorder::JourneyActivityRecorder;

// The remaining time when no change is ahead: the largest double, which no countdown by frame time
// runs down to zero.
constexpr double NoTime = std::numeric_limits<double>::max();

// The current activity at its boundaries: the last second of one, the first of the next, the gap.
struct ActivityCase {
    const char* name;
    const char* now;
    int activityId;
    const char* nextEvent;  // the end of the current activity, else the next start; null for none
};

class CurrentActivity : public JourneyFixture, public ::testing::WithParamInterface<ActivityCase> {};

TEST_P(CurrentActivity, FollowsTheWallClock) {
    const ActivityCase& c = GetParam();
    const bool isNew = CheckAt(c.now);
    EXPECT_EQ(Data().currentActivityId, c.activityId);
    EXPECT_EQ(isNew, c.activityId != 0) << "a first check of an activity shows its tip";
    if (c.nextEvent) {
        // Times are in milliseconds and the remaining time in seconds: from 23:59:59 to midnight
        // is 1000 / 1000.0 = 1.0.
        EXPECT_DOUBLE_EQ(Data().activityRemainTime, static_cast<double>(At(c.nextEvent) - At(c.now)) / 1000.0);
    } else {
        EXPECT_EQ(Data().activityRemainTime, NoTime);
    }
    // contains, not operator[], which would insert the very record that is being looked for.
    EXPECT_EQ(Data().journeyActivityDataMap.contains(c.activityId), c.activityId != 0);
}

// A start belongs to its activity and an end does not: at 2026-02-01T00:00:00 the answer is
// already activity 3, and at 2026-03-01T00:00:00 it is 0. In the gap the time runs to the start of
// activity 4; after the last activity there is nothing to run to, hence the null.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, CurrentActivity,
    ::testing::Values(ActivityCase{"BeforeTheFirst", "2025-12-31T23:59:59", 0, "2026-01-01T00:00:00"},
                      ActivityCase{"FirstSecondOfTheFirst", "2026-01-01T00:00:00", 2, "2026-02-01T00:00:00"},
                      ActivityCase{"LastSecondOfTheFirst", "2026-01-31T23:59:59", 2, "2026-02-01T00:00:00"},
                      ActivityCase{"FirstSecondOfTheSecond", "2026-02-01T00:00:00", 3, "2026-03-01T00:00:00"},
                      ActivityCase{"InTheGap", "2026-03-01T00:00:00", 0, "2026-04-01T00:00:00"},
                      ActivityCase{"LastSecondOfTheLast", "2026-04-30T23:59:59", 4, "2026-05-01T00:00:00"},
                      ActivityCase{"AfterTheLast", "2026-05-01T00:00:00", 0, nullptr}),
    CaseName());

TEST_F(JourneyFixture, TheTipShowsOnceAndTheReservedIdKeepsNoProgress) {
    // operator[] creates a record under id 1 on purpose, so that the check has something to drop.
    Data().journeyActivityDataMap[1].currentLevel = 4;
    EXPECT_TRUE(CheckAt("2026-01-10T12:00:00"));
    EXPECT_FALSE(Data().journeyActivityDataMap.contains(1));
    Manager::SetHaveShowActivityTip();
    // Clock and activity are the same as before; only the tip mark was set in between, and it
    // turns the answer to false.
    EXPECT_FALSE(Manager::CheckActivity());
}

TEST_F(JourneyFixture, SwitchedOffEveryCheckFindsNothingAndWritesNothing) {
    Manager::enableJourney = false;
    int changes = 0;
    auto token = Manager::journeyActivityChangeCallback.Add([&] { ++changes; });
    EXPECT_FALSE(CheckAt("2026-01-10T12:00:00"));
    EXPECT_EQ(Data().currentActivityId, 0);
    EXPECT_EQ(Data().activityRemainTime, NoTime);
    // A check that finds no activity still tells the listeners, once.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(std::filesystem::exists(platform::Paths::DataDirectory() / "journey.dat"));
    std::string seedId, value;
    ConditionEnum goal{};
    int playNumber = 0;
    EXPECT_FALSE(Manager::GetLevelParam(seedId, goal, value, playNumber));
}

// The countdown runs on frame time outside the Journey and checks the activity again at zero.
TEST_F(JourneyFixture, TheCountdownReachingZeroMakesTheNextActivityCurrent) {
    // One second before the end of activity 2 the remaining time is 1.0, which two counted updates
    // of 0.5 seconds use up.
    CheckAt("2026-01-31T23:59:59");
    ASSERT_EQ(Data().currentActivityId, 2);
    platform::Time::BeginFrame(0.5f);
    Manager::inJourney = true;
    Manager::Update();
    EXPECT_DOUBLE_EQ(Data().activityRemainTime, 1.0) << "paused in the Journey";
    Manager::inJourney = false;
    Manager::Update();
    EXPECT_DOUBLE_EQ(Data().activityRemainTime, 0.5);
    EXPECT_EQ(Data().currentActivityId, 2);
    // The clock has to move before the last Update: at zero the activity is looked up by the wall
    // clock, not by the time counted down, and the old clock would give activity 2 again.
    SetNow("2026-02-01T00:00:00");
    Manager::Update();
    EXPECT_EQ(Data().currentActivityId, 3);
    EXPECT_TRUE(Data().journeyActivityDataMap.contains(3));
    EXPECT_DOUBLE_EQ(Data().activityRemainTime,
                     static_cast<double>(At("2026-03-01T00:00:00") - At("2026-02-01T00:00:00")) / 1000.0);
}

TEST(JourneyIds, LevelNumbersAndGlobalIds) {
    JourneyActivityRecorder first;
    first.levelRange = {1, 120};
    JourneyActivityRecorder second;
    second.levelRange = {121, 240};
    EXPECT_EQ(first.LevelCount(), 120);
    EXPECT_EQ(first.GlobalLevelId(37), 37);
    // Level numbers start at 1 in each activity, while global ids run on across activities. With
    // the range 121 to 240, number 1 is 121 + 1 - 1 = 121, and id 240 is number 240 - 121 + 1 =
    // 120.
    EXPECT_EQ(second.GlobalLevelId(1), 121);
    EXPECT_EQ(second.LevelNumber(240), 120);
    JourneyActivityRecorder defaults;
    // A range that is not written as "(1,6)" does not fail the read: it stays (0,0), which counts
    // as 0 - 0 + 1 = 1 level. The names keep their defaults because the text does not give them.
    ASSERT_TRUE(platform::JsonFromText(R"json({"levelRange": "1-6"})json", defaults));
    EXPECT_EQ(defaults.levelRange, (Utils::Vector2Int{0, 0}));
    EXPECT_EQ(defaults.LevelCount(), 1);
    EXPECT_EQ(defaults.nameLanguage, "name");
    EXPECT_EQ(defaults.infoLanguage, "info");
}

TEST_F(JourneyFixture, LevelParametersComeFromTheCurrentActivitysNextLevel) {
    CheckAt("2026-02-10T00:00:00");
    // Activity 3 holds the global levels 7 to 12, so its level 2 is 7 + 2 - 1 = 8, which is where
    // seed8 comes from.
    Data().journeyActivityDataMap[3].currentLevel = 2;
    std::string seedId, value;
    ConditionEnum goal{};
    int playNumber = -1;
    ASSERT_TRUE(Manager::GetLevelParam(seedId, goal, value, playNumber));
    EXPECT_EQ(seedId, "seed8");
    EXPECT_EQ(goal, ConditionEnum::ShowCard);
    EXPECT_EQ(value, "Heart;9");
    EXPECT_EQ(playNumber, 0);
    // Easy mode keeps the deal and changes only the goal. The play number goes up because the same
    // level is handed out a second time.
    Manager::easyMode = true;
    ASSERT_TRUE(Manager::GetLevelParam(seedId, goal, value, playNumber));
    EXPECT_EQ(seedId, "seed8");
    EXPECT_EQ(goal, ConditionEnum::ReceivingCard);
    EXPECT_EQ(value, "1");
    EXPECT_EQ(playNumber, 1);
    // A finished activity hands out nothing, not the next activity's first level.
    Data().journeyActivityDataMap[3].currentLevel = 7;
    EXPECT_FALSE(Manager::GetLevelParam(seedId, goal, value, playNumber));
    EXPECT_EQ(playNumber, 2) << "counted also when nothing is handed out";
    EXPECT_TRUE(seedId.empty());
}

TEST_F(JourneyFixture, AWinAdvancesTheLevelAndGrantsItsPieceOnce) {
    CheckAt("2026-02-10T00:00:00");
    auto& progress = Data().journeyActivityDataMap[3];
    progress.currentLevel = 3;
    // The clock moves on without a new check, so that the unlock time, 08:00, can be told from the
    // time of the check, midnight.
    SetNow("2026-02-10T08:00:00");
    std::string seedId, value;
    ConditionEnum goal{};
    int playNumber = 0;
    ASSERT_TRUE(Manager::GetLevelParam(seedId, goal, value, playNumber));
    Manager::Complete();
    EXPECT_EQ(progress.currentLevel, 4);
    EXPECT_EQ(Data().unlockLevel, 4);
    EXPECT_EQ(Data().unlockCollectionId, 12);
    EXPECT_TRUE(Data().haveCollectionRemind);
    ASSERT_EQ(progress.getCollectionItemDataList.size(), 1u);
    EXPECT_EQ(progress.getCollectionItemDataList.back().id, 12);
    // The piece remembers the global level, 7 + 3 - 1 = 9, not the level number 3.
    EXPECT_EQ(progress.getCollectionItemDataList.back().level, 9);
    EXPECT_EQ(progress.getCollectionItemDataList.back().unlockTime.UtcMs, At("2026-02-10T08:00:00"));
    EXPECT_TRUE(Manager::CheckGetCollectionByLevelComplete());
    // The same hand replayed and won again records nothing more.
    Manager::Complete();
    EXPECT_EQ(progress.currentLevel, 4);
    EXPECT_EQ(progress.getCollectionItemDataList.size(), 1u);
    // Saved at once.
    SaveManager::Instance().LoadData();
    // The level is looked up again, since loading may replace the map that the reference above
    // points into.
    EXPECT_EQ(Data().journeyActivityDataMap.at(3).currentLevel, 4);
}

TEST_F(JourneyFixture, WinningTheLastLevelFinishesTheActivityAndKeepsTheUnlockLevel) {
    CheckAt("2026-01-10T00:00:00");
    Data().journeyActivityDataMap[2].currentLevel = 6;
    Data().unlockLevel = 0;
    WinNextLevel();
    // Level 6 is the last, so the win leads to 7, the mark of a finished activity. There is no
    // level 7 to unlock, so that marker stays at 0, yet the piece of level 6 is granted all the
    // same.
    EXPECT_EQ(Data().journeyActivityDataMap[2].currentLevel, 7);
    EXPECT_EQ(Data().unlockLevel, 0);
    EXPECT_EQ(Data().unlockCollectionId, 11);
    EXPECT_TRUE(Manager::CheckCurrentActivityIsFinish());
}

TEST_F(JourneyFixture, AWinAfterItsActivityEndedIsNotRecorded) {
    CheckAt("2026-01-31T23:59:00");
    std::string seedId, value;
    ConditionEnum goal{};
    int playNumber = 0;
    ASSERT_TRUE(Manager::GetLevelParam(seedId, goal, value, playNumber));
    // The hand was taken up in activity 2, and this check makes activity 3 current before the win
    // is reported. Complete has to notice the change, or the win would be counted for the wrong
    // activity.
    CheckAt("2026-02-01T00:01:00");
    LogCapture log;
    Manager::Complete();
    EXPECT_EQ(Data().journeyActivityDataMap[2].currentLevel, 1);
    EXPECT_EQ(Data().journeyActivityDataMap[3].currentLevel, 1) << "not the new activity either";
    EXPECT_EQ(Data().unlockLevel, 0);
    EXPECT_EQ(log.Count(platform::LogType::Warning), 1u);
    // And with no activity at all.
    ASSERT_TRUE(Manager::GetLevelParam(seedId, goal, value, playNumber));
    CheckAt("2026-03-10T00:00:00");
    Manager::Complete();
    EXPECT_EQ(Data().journeyActivityDataMap[3].currentLevel, 1);
}

TEST_F(JourneyFixture, UnlockMarkersClearOnceAndTellTheMap) {
    Data().unlockLevel = 3;
    Data().unlockCollectionId = 10;
    int cleared = 0;
    auto token = Manager::collectionUnlockAnimationFinishCallback.Add([&] { ++cleared; });
    // Each clear is called twice to show that repeating it on a marker that is already 0 is
    // harmless; the callback runs twice over the four calls.
    Manager::ClearUnlockLevelInfo();
    Manager::ClearUnlockLevelInfo();
    Manager::ClearUnlockCollectionInfo();
    Manager::ClearUnlockCollectionInfo();
    EXPECT_EQ(Data().unlockLevel, 0);
    EXPECT_EQ(Data().unlockCollectionId, 0);
    EXPECT_EQ(cleared, 2);
}

// The search runs over the current activity's own levels, whatever activity that is.
TEST_F(JourneyFixture, TheNextCollectionLevelIsALevelNumberOfTheCurrentActivity) {
    CheckAt("2026-02-10T00:00:00");
    // The level asked about is part of the search, so 3 answers 3. Activity 3 grants pieces at its
    // levels 3 and 6, so 4 leads on to 6, and 7, past the end, gives -1.
    EXPECT_EQ(Manager::GetNextCollectionLevel(1), 3);
    EXPECT_EQ(Manager::GetNextCollectionLevel(3), 3);
    EXPECT_EQ(Manager::GetNextCollectionLevel(4), 6);
    EXPECT_EQ(Manager::GetNextCollectionLevel(7), -1);
    EXPECT_EQ(Manager::GetCollectionIdByLevel(6), 13);
    // 0 stands for a level that grants no piece.
    EXPECT_EQ(Manager::GetCollectionIdByLevel(5), 0);
    CheckAt("2026-04-10T00:00:00");
    EXPECT_EQ(Manager::GetNextCollectionLevel(1), -1) << "activity 4 grants nothing";
    // March has no activity: the search gives -1 and the level id is 0, with no fallback to the
    // activity before or after.
    CheckAt("2026-03-10T00:00:00");
    EXPECT_EQ(Manager::GetNextCollectionLevel(1), -1);
    EXPECT_EQ(Manager::GetCurrentLevelId(), 0);
}

TEST_F(JourneyFixture, TheDebugJumpGrantsAndTakesBackPieces) {
    CheckAt("2026-01-10T00:00:00");
    auto& progress = Data().journeyActivityDataMap[2];
    // 99 is brought down to 7, one past the last level. The jump passes levels 3 and 6, so both of
    // their pieces are granted.
    Manager::SetCurrentActivityLevel(99);
    EXPECT_EQ(progress.currentLevel, 7);
    ASSERT_EQ(progress.getCollectionItemDataList.size(), 2u);
    EXPECT_EQ(progress.getCollectionItemDataList[0].id, 10);
    EXPECT_EQ(progress.getCollectionItemDataList[1].id, 11);
    EXPECT_TRUE(Data().haveCollectionRemind);
    // Back at level 4 only level 3 still counts as won, so one piece is left.
    Manager::SetCurrentActivityLevel(4);
    ASSERT_EQ(progress.getCollectionItemDataList.size(), 1u);
    // 0 lies below the first level and is raised to 1, where nothing has been won yet.
    Manager::SetCurrentActivityLevel(0);
    EXPECT_EQ(progress.currentLevel, 1);
    EXPECT_TRUE(progress.getCollectionItemDataList.empty());
}

TEST(JourneyRemainTime, TextsSwitchUnitsAtTheWholeDayAndHour) {
    // Two units are shown: minutes and seconds below 3600, hours and minutes from there, days and
    // hours from 86400. 90061 seconds are 86400 + 3600 + 61, so the text is "1d 1h" and the last
    // 61 seconds are dropped. A time already past reads as zero.
    const struct {
        // Wide enough for the milliseconds below: 40 days are 3,456,000,000 of them, more than a
        // signed 32-bit integer holds.
        std::int64_t seconds;
        const char* text;
    } cases[] = {{-5, "0m 0s"},      {0, "0m 0s"},     {59, "0m 59s"},   {3599, "59m 59s"},     {3600, "1h 0m"},
                 {86399, "23h 59m"}, {86400, "1d 0h"}, {90061, "1d 1h"}, {40 * 86400, "40d 0h"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Modules::Journey::JourneyManager::RemainTimeText(1000, 1000 + c.seconds * 1000), c.text) << c.seconds;
    }
}

// Broken tables: each switches the Journey off with a line that says what is wrong.
struct BrokenCase {
    const char* name;
    // An empty optional stands for a table that was not found, which differs from a table whose
    // text is empty or broken.
    std::optional<std::string> activities, items, levels;
    const char* logged;
};

class BrokenTables : public JourneyFixture, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTables, SwitchTheJourneyOffWithTheirFault) {
    const BrokenCase& c = GetParam();
    LogCapture log;
    EXPECT_FALSE(Manager::LoadTables(c.activities, c.items, c.levels));
    const auto errors = log.Of(platform::LogType::Error);
    ASSERT_FALSE(errors.empty());
    // Only the first error is compared, and only for containing the expected words, so text around
    // them may change.
    EXPECT_NE(errors.front().find(c.logged), std::string::npos) << errors.front();
    // A refused set leaves no half-read tables behind; with both maps empty, the check below finds
    // no activity even on a date that normally has one.
    EXPECT_TRUE(Manager::journeyActivityRecorderMap.empty());
    EXPECT_TRUE(Manager::journeyLevelRecorderMap.empty());
    EXPECT_FALSE(CheckAt("2026-01-10T00:00:00"));
    EXPECT_EQ(Data().currentActivityId, 0);
}

// Each case spoils one table and leaves the other two whole, so the logged fault must come from
// the spoilt one. Levels(17) stops one row short of activity 4, which needs 13 to 18. The range
// (1,8) holds 8 - 1 + 1 = 8 levels, which is no multiple of 6, and "1,6" lacks its brackets, stays
// (0,0) and counts as 1 level.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenTables,
    ::testing::Values(
        BrokenCase{"MissingTable", std::nullopt, JourneyTables::Items, JourneyTables::Levels(),
                   "Not Found Json File:JourneyActivityRecorder"},
        BrokenCase{"NotJson", JourneyTables::Activities, JourneyTables::Items, std::string("{"),
                   "JourneyLevelRecorder:"},
        BrokenCase{"WrongType", JourneyTables::Activities, std::string(R"json({"10": {"quality": "high"}})json"),
                   JourneyTables::Levels(), "JourneyCollectionItemRecorder:"},
        BrokenCase{"MissingLevel", JourneyTables::Activities, JourneyTables::Items, JourneyTables::Levels(17),
                   "activity 4: no level row 18"},
        BrokenCase{"MissingPiece", JourneyTables::Activities, std::string(R"json({"10": {}, "11": {}, "12": {}})json"),
                   JourneyTables::Levels(), "level 12: no collection piece row 13"},
        BrokenCase{"NotAMultipleOfSix",
                   std::string(R"json({"2": {"startTime": "2026-01-01T00:00:00", "levelRange": "(1,8)"}})json"),
                   JourneyTables::Items, JourneyTables::Levels(), "activity 2: levelRange (1,8) holds 8 levels"},
        BrokenCase{"BadLevelRange", std::string(R"json({"2": {"levelRange": "1,6"}})json"), JourneyTables::Items,
                   JourneyTables::Levels(), "activity 2: levelRange (0,0) holds 1 levels"},
        BrokenCase{"StartsOutOfOrder", std::string(R"json({
          "2": {"startTime": "2026-02-01T00:00:00", "endTime": "2026-03-01T00:00:00", "levelRange": "(1,6)"},
          "3": {"startTime": "2026-01-01T00:00:00", "endTime": "2026-02-01T00:00:00", "levelRange": "(7,12)"}
        })json"),
                   JourneyTables::Items, JourneyTables::Levels(), "activity 3 starts before activity 2"}),
    CaseName());

// The table lists its activities in start order, whatever their ids: it is walked as it is listed.
TEST_F(JourneyFixture, ActivitiesFollowTheTablesOrderNotTheirIds) {
    ASSERT_TRUE(Manager::LoadTables(std::string(R"json({
          "5": {"startTime": "2026-01-01T00:00:00", "endTime": "2026-02-01T00:00:00", "levelRange": "(1,6)"},
          "3": {"startTime": "2026-02-01T00:00:00", "endTime": "2026-03-01T00:00:00", "levelRange": "(7,12)"}
        })json"),
                                    JourneyTables::Items, JourneyTables::Levels()));
    std::vector<int> listed;
    for (const auto& [id, activity] : Manager::journeyActivityRecorderMap) listed.push_back(id);
    // A container sorted by id would give 3 before 5, and the starts would then seem to run
    // backwards.
    EXPECT_EQ(listed, (std::vector<int>{5, 3}));
    EXPECT_TRUE(CheckAt("2026-01-10T00:00:00"));
    EXPECT_EQ(Data().currentActivityId, 5);
    EXPECT_DOUBLE_EQ(Data().activityRemainTime,
                     static_cast<double>(At("2026-02-01T00:00:00") - At("2026-01-10T00:00:00")) / 1000.0);
    EXPECT_TRUE(CheckAt("2026-02-10T00:00:00"));
    EXPECT_EQ(Data().currentActivityId, 3);
}

TEST_F(JourneyFixture, MissingTableAssetsSwitchTheJourneyOffAtInit) {
    LogCapture log;
    // Init looks for the table files itself instead of taking the texts the fixture loaded;
    // without them it has to log an error and turn the switch off, not carry on.
    Manager::Init();
    EXPECT_FALSE(Manager::enableJourney);
    EXPECT_EQ(Data().currentActivityId, 0);
    EXPECT_FALSE(log.Of(platform::LogType::Error).empty());
}

// Progress lives in the save file "journey": it survives a restart; a corrupted file is kept aside
// and the Journey starts afresh.
TEST_F(JourneyFixture, ProgressSurvivesARestart) {
    CheckAt("2026-01-10T00:00:00");
    // Three wins lead from level 1 to level 4 and pass level 3, which grants piece 10.
    WinNextLevel();
    WinNextLevel();
    WinNextLevel();
    Manager::SetHaveShowActivityTip();
    // The record in memory is wiped first, so whatever is found afterwards can only come from the
    // file.
    SaveManager::Instance().JourneyData = {};
    SaveManager::Instance().LoadData();
    ASSERT_TRUE(Data().journeyActivityDataMap.contains(2));
    const auto& progress = Data().journeyActivityDataMap.at(2);
    EXPECT_EQ(progress.currentLevel, 4);
    ASSERT_EQ(progress.getCollectionItemDataList.size(), 1u);
    EXPECT_EQ(progress.getCollectionItemDataList[0].id, 10);
    EXPECT_EQ(Data().unlockCollectionId, 10);
    EXPECT_FALSE(CheckAt("2026-01-11T00:00:00")) << "the tip was shown before the restart";
}

TEST_F(JourneyFixture, ACorruptedSaveFileIsKeptAsideAndTheJourneyStartsAfresh) {
    CheckAt("2026-01-10T00:00:00");
    WinNextLevel();
    const auto file = platform::Paths::DataDirectory() / "journey.dat";
    // The temporary stream closes the file at the end of this statement, before LoadData reads it.
    // The text is valid JSON; what breaks the load is a word where currentLevel needs a number.
    std::ofstream(file)
        << R"json({"currentActivityId": 2, "journeyActivityDataMap": {"2": {"currentLevel": "three"}}})json";
    LogCapture log;
    SaveManager::Instance().LoadData();
    EXPECT_TRUE(std::filesystem::exists(platform::Paths::DataDirectory() / "journey.dat.broken"));
    EXPECT_TRUE(Data().journeyActivityDataMap.empty());
    EXPECT_FALSE(log.Of(platform::LogType::Error).empty());
    // The tip mark went with the old record, so the activity counts as new again.
    EXPECT_TRUE(CheckAt("2026-01-10T00:00:00"));
    EXPECT_EQ(Data().journeyActivityDataMap.at(2).currentLevel, 1);
}

// A saved level outside the activity is brought back inside it when the record is taken up.
TEST_F(JourneyFixture, SavedLevelsAreClampedIntoTheActivity) {
    Data().journeyActivityDataMap[2].currentLevel = 40;
    Data().journeyActivityDataMap[3].currentLevel = -2;
    Data().journeyActivityDataMap[4].currentLevel = 7;
    Data().journeyActivityDataMap[9].currentLevel = 40;
    // The allowed values run from 1 to one past the last level, here 7: 40 becomes 7, -2 becomes
    // 1, and 7 stays. Activity 9 is in no table, so there is no range to hold its level to.
    Manager::InitData();
    EXPECT_EQ(Data().journeyActivityDataMap[2].currentLevel, 7);
    EXPECT_EQ(Data().journeyActivityDataMap[3].currentLevel, 1);
    EXPECT_EQ(Data().journeyActivityDataMap[4].currentLevel, 7) << "finished, and kept so";
    EXPECT_EQ(Data().journeyActivityDataMap[9].currentLevel, 40) << "no such activity: left alone";
}

}  // namespace
