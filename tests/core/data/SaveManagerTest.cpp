/*
 * Saves and loads the game's six records as JSON files in a temporary folder, and checks defaults,
 * damaged files, out-of-range values, failed writes and clean-up. A test usually writes a file by
 * hand, calls Init, which loads the records, and then compares the records, the files and the
 * logged errors. The SaveManager is one shared instance whose records outlive a test, so each test
 * calls Init before it looks at them. Many checks compare the exact JSON text, so the order and
 * spelling of the members count too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/data/SaveManager.h"
#include "platform/json/JsonRecord.h"
#include "support/CaseName.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"

namespace {

using Modules::Journey::Config::Data::JourneyActivityData;
using Modules::Journey::Config::Data::JourneyCollectionItemData;

// The starting value of bests where lower is better, such as moves and time: any real result is
// below it.
constexpr int MaxInt = std::numeric_limits<int>::max();

// Compared as a whole, so a settings member that is added, renamed or moved needs the same change
// here.
const char* const DefaultSettingsText =
    R"({"DrawNumber":1,"SoundEffects":true,"ShockEffects":true,"TapToMove":true,"QuickPlay":true,)"
    R"("AutoComplete":true,"AutoHints":true,"GameOverPrompts":true,"ShowScore":true,"ShowTime":true,)"
    R"("ShowCard":true,"Lefthanded":false,"SkipWinning":false,"RoundToDayNumber":0,"CardStyle":1,)"
    R"("ShowEvaluateCount":0})";

// Gives each test an empty data folder and plain access to the files in it.
class SaveManagerTest : public ::testing::Test {
protected:
    // Binary on both sides, so that no line-end conversion comes between the text written and the
    // text compared.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir.Path() / name, std::ios::binary) << text;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(dir.Path() / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool Exists(const std::string& name) { return std::filesystem::exists(dir.Path() / name); }

    TempDataDir dir;
    // Shared by all tests; only Init brings its records into line with the files of the current
    // folder.
    SaveManager& saves = SaveManager::Instance();
};

// The two shortest values start at the int limit and the rest at 0. An empty block ends this
// helper at once, before it is dereferenced.
void ExpectResetState(const std::optional<GameStatistics>& stats) {
    ASSERT_TRUE(stats.has_value());
    EXPECT_EQ(platform::JsonToText(*stats),
              R"({"GameCount":0,"WinCount":0,"HighestScore":0,"TotalScore":0,"ShortestTime":2147483647,)"
              R"("TotalTime":0,"ShortestMove":2147483647,"TotalMove":0,"WinStreak":0,"LongestWinStreak":0})");
}

// With no files to read, every record must hold its defaults, and missing files are not an error.
TEST_F(SaveManagerTest, FirstStartWithoutFilesGivesEveryDefaultAndWritesNothing) {
    saves.Init();

    EXPECT_EQ(platform::JsonToText(saves.GlobalSaveData), DefaultSettingsText);

    const auto& player = saves.PlayerSaveData;
    EXPECT_EQ(player.BestScore, 0);
    EXPECT_EQ(player.BestMove, MaxInt);
    EXPECT_EQ(player.BestTime, MaxInt);
    EXPECT_FALSE(player.SeedId.has_value());
    EXPECT_EQ(player.PlayCount, 0);
    // The blocks are optional, yet a new record has both, so code after Init can rely on them.
    ExpectResetState(player.Draw1);
    ExpectResetState(player.Draw3);

    const auto& ingame = saves.InGameSaveData;
    EXPECT_EQ(ingame.PlayState, EPlayState::NotStart);
    EXPECT_FALSE(ingame.GameId.has_value());
    EXPECT_EQ(ingame.ReceiveTimes, std::vector<int>(52, 0));
    EXPECT_TRUE(ingame.S.empty() && ingame.W.empty() && ingame.T7up.empty() && ingame.UndoActions.empty());

    EXPECT_EQ(saves.SaveInfoSaveData.Version, 0);
    EXPECT_EQ(platform::JsonToText(saves.SeedData), R"({"DistributeValue":0,"TriggerValue":0,"IsReverse":false})");
    EXPECT_EQ(platform::JsonToText(saves.JourneyData),
              R"({"currentActivityId":0,"journeyActivityDataMap":{},"haveCollectionRemind":false,"unlockLevel":0,)"
              R"("unlockCollectionId":0,"activityRemainTime":0.0})");

    EXPECT_TRUE(dir.errors.empty());
    // Init must not store the defaults: files appear only when something is saved.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST_F(SaveManagerTest, SettingsFileIsOneCompactLineInDeclaredOrder) {
    saves.Init();
    saves.SaveGlobalData();
    EXPECT_EQ(Read("global.dat"), DefaultSettingsText);
}

// One settings file and what loading it should give.
struct LoadCase {
    const char* name;
    const char* text;
    const char* error;  // how the one expected error line begins; empty for none
    int drawNumber;
};
// GoogleTest finds this by argument type, which is why it stands in the same namespace as the
// struct; a failure then shows the case's name in place of raw bytes.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class SettingsFileLoadTest : public SaveManagerTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SettingsFileLoadTest, LoadsOrFallsBackWithOneLineAndKeepsTheBrokenFile) {
    const LoadCase& c = GetParam();
    // Must come before Init, which is where the file is read.
    Write("global.dat", c.text);

    saves.Init();

    EXPECT_EQ(saves.GlobalSaveData.DrawNumber, c.drawNumber);
    EXPECT_TRUE(saves.GlobalSaveData.SoundEffects);
    // An empty error text marks a case that should load without complaint.
    const bool broken = *c.error != '\0';
    if (broken) {
        ASSERT_EQ(dir.errors.size(), 1u);
        // Only the start is compared, since the JSON library adds the position and further detail
        // after it.
        EXPECT_THAT(dir.errors[0], ::testing::StartsWith(c.error));
        // A broken file gives the whole default record, never a mix of defaults and the members
        // read before the fault.
        EXPECT_EQ(platform::JsonToText(saves.GlobalSaveData), DefaultSettingsText);
        // Kept aside before anything can overwrite it; the next save writes a fresh file beside it.
        EXPECT_EQ(Read("global.dat.broken"), c.text);
        // Saving after a failed load must neither fail nor touch the copy set aside.
        saves.SaveGlobalData();
        EXPECT_EQ(Read("global.dat"), DefaultSettingsText);
        EXPECT_EQ(Read("global.dat.broken"), c.text);
    } else {
        EXPECT_TRUE(dir.errors.empty());
        // Loading alone does not rewrite a good file, not even one with unknown members or a
        // clamped value.
        EXPECT_EQ(Read("global.dat"), c.text);
        EXPECT_FALSE(Exists("global.dat.broken"));
    }
}

// Two cases show the line between the outcomes. "three" is of the wrong type and costs the whole
// record, so DrawNumber is back at 1. 4294967296 is a number too large for int and costs only
// CardStyle, so DrawNumber stays 3. A bare null counts as an empty record and gives the defaults
// without an error.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFileLoadTest,
    ::testing::Values(LoadCase{"NullText", "null", "", 1},
                      LoadCase{"UnknownMembersIgnored", R"({"Extra":[1],"DrawNumber":3})", "", 3},
                      LoadCase{"Truncated", R"({"DrawNumber":)",
                               "Load global failed: [json.exception.parse_error.101] parse error", 1},
                      LoadCase{"WrongType", R"({"DrawNumber":"three"})",
                               "Load global failed: DrawNumber: expected integer", 1},
                      LoadCase{"NotAnObject", "[3]", "Load global failed: expected object", 1},
                      LoadCase{"OutOfRangeClamped", R"({"DrawNumber":3,"CardStyle":4294967296})", "", 3}),
    CaseName());

// What a missing member becomes depends on where it is missing: BestMove is absent from the record
// itself and keeps the new record's limit, ShortestTime is absent from a stored block and reads as
// 0, and Draw3 is absent as a whole and comes back in its reset state.
TEST_F(SaveManagerTest, MissingStatisticsBlockComesBackResetWhileStoredMembersStay) {
    Write("player.dat", R"({"BestScore":5,"SeedId":"s-9","Draw1":{"GameCount":4,"WinCount":1}})");

    saves.Init();

    const auto& player = saves.PlayerSaveData;
    EXPECT_EQ(player.BestScore, 5);
    EXPECT_EQ(player.SeedId, "s-9");
    EXPECT_EQ(player.BestMove, MaxInt);  // missing: the new record's value
    ASSERT_TRUE(player.Draw1.has_value());
    EXPECT_EQ(player.Draw1->GameCount, 4);
    EXPECT_EQ(player.Draw1->ShortestTime, 0);  // a stored block starts from the plain (all zero) state
    ExpectResetState(player.Draw3);
    EXPECT_TRUE(dir.errors.empty());
}

// Counts below 0, which no play makes, come back as 0 with a line naming each; the rest of the file stays.
TEST_F(SaveManagerTest, NegativePlayerCountsAreBroughtToZeroOneLineEach) {
    // -2147483648 is the lowest int, so it still fits and is corrected for being negative, not for
    // being out of range.
    Write("player.dat", R"({"BestScore":-5,"PlayCount":7,"NewGameCount":-2147483648,"WinGameCount":-1,)"
                        R"("Draw3":{"GameCount":-3,"WinCount":2}})");
    // Must exist before Init, as the lines are logged during the load. They are warnings, which
    // dir.errors does not show.
    LogCapture log;
    saves.Init();

    const auto& player = saves.PlayerSaveData;
    EXPECT_EQ(player.NewGameCount, 0);
    EXPECT_EQ(player.WinGameCount, 0);
    EXPECT_EQ(player.Draw3->GameCount, 0);
    EXPECT_EQ(player.PlayCount, 7);
    EXPECT_EQ(player.Draw3->WinCount, 2);
    EXPECT_EQ(player.BestScore, -5) << "a score may be below 0";
    const auto lines = log.Of(platform::LogType::Warning);
    ASSERT_EQ(lines.size(), 3u);
    // The order matters here: the counts of the record itself are reported before those inside its
    // blocks.
    EXPECT_THAT(lines,
                ::testing::ElementsAre(::testing::HasSubstr("NewGameCount"), ::testing::HasSubstr("WinGameCount"),
                                       ::testing::HasSubstr("Draw3.GameCount")));
    EXPECT_TRUE(dir.errors.empty());
}

// A count beyond int costs only itself: it reads as the limit, with one line naming the file and the field.
TEST_F(SaveManagerTest, PlayerCountBeyondIntReadsAsTheLimitAndTheRestIsKept) {
    // 9223372036854775807 is the largest signed 64-bit number. It parses as an integer and fails
    // only when it is narrowed to int.
    const std::string text = R"({"BestScore":40,"PlayCount":9223372036854775807,"WinGameCount":6,)"
                             R"("Draw1":{"GameCount":9,"WinCount":6}})";
    Write("player.dat", text);
    LogCapture log;
    saves.Init();

    const auto& player = saves.PlayerSaveData;
    EXPECT_EQ(player.PlayCount, MaxInt);
    EXPECT_EQ(player.BestScore, 40);
    EXPECT_EQ(player.WinGameCount, 6);
    EXPECT_EQ(player.Draw1->GameCount, 9);
    EXPECT_EQ(player.Draw1->WinCount, 6);
    EXPECT_EQ(
        log.Of(platform::LogType::Warning),
        std::vector<std::string>{"Load player: PlayCount: 9223372036854775807 is out of range; read as 2147483647"});
    EXPECT_TRUE(dir.errors.empty());
    // A clamped value does not make the file broken: no copy is set aside and the file stays as it
    // was.
    EXPECT_FALSE(Exists("player.dat.broken"));
    EXPECT_EQ(Read("player.dat"), text);
}

TEST_F(SaveManagerTest, FailedWriteLogsAndLeavesTheRecord) {
    saves.Init();
    saves.GlobalSaveData.DrawNumber = 3;
    // The folder does not exist, so the write has to fail. It is set after Init, so that only the
    // save is affected.
    platform::Paths::SetDataDirectory(dir.Path() / "missing");

    saves.SaveGlobalData();

    ASSERT_EQ(dir.errors.size(), 1u);
    EXPECT_THAT(dir.errors[0], ::testing::StartsWith("Save global failed: "));
    // The value in memory survives the failed write, so a later save can still store it.
    EXPECT_EQ(saves.GlobalSaveData.DrawNumber, 3);
}

// One record type, given as functions that take the manager, because the cases are built before
// any fixture exists. The key is the file name without ".dat" and also serves as the test's name.
struct RecordCase {
    const char* key;
    std::function<void(SaveManager&)> fill;
    std::function<void(SaveManager&)> save;
    std::function<std::string(SaveManager&)> text;
};
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.key; }

class RecordRoundTripTest : public SaveManagerTest, public ::testing::WithParamInterface<RecordCase> {};

// Compares the record as text before saving, in the file and after loading again, so a member lost
// on either way shows up.
TEST_P(RecordRoundTripTest, SavedRecordLoadsBackEqual) {
    const RecordCase& c = GetParam();
    saves.Init();
    const std::string defaults = c.text(saves);
    c.fill(saves);
    const std::string filled = c.text(saves);
    // Makes sure that fill has changed something; with the defaults still in place the comparisons
    // below would prove little.
    ASSERT_NE(filled, defaults);

    c.save(saves);
    // The file holds just the record's JSON text, with nothing around it.
    EXPECT_EQ(Read(std::string(c.key) + ".dat"), filled);
    saves.Init();

    EXPECT_EQ(c.text(saves), filled);
    EXPECT_TRUE(dir.errors.empty());
}

// Makes one plain function per record from a member pointer, so the cases need no lambda of their
// own for the text; auto lets records of different types share it.
template <auto Member>
std::string TextOf(SaveManager& s) {
    return platform::JsonToText(s.*Member);
}

// Each case sets values that differ from the defaults. A new record needs its own case here, and a
// new member should be set in the fill of its record, or its round trip goes untested.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordRoundTripTest,
    ::testing::Values(RecordCase{"ingame",
                                 [](SaveManager& s) {
                                     auto& r = s.InGameSaveData;
                                     r.Reset("seed-7", "55%", 2, 4);
                                     r.PlayState = EPlayState::Playing;
                                     r.IsGuide = r.IsFailHasShow = r.InFlip = true;
                                     r.Time = 123456;
                                     r.DiffMove = 9;
                                     // Changes a single entry in the middle of the list, so a
                                     // shift in position would show.
                                     r.ReceiveTimes[47] = 2;
                                     r.F1 = {10, 6, 2};
                                     r.T3 = {40, 41};
                                     r.T3up = {51};
                                     r.S = {0, 1};
                                     r.W = {5};
                                     r.ComboList = {3, 2};
                                     // Two shapes of action: one that carries a move between areas
                                     // and one built without a move.
                                     r.UndoActions = {
                                         ActionRecord(::Move({EArea::Tableau, 2, 1}, {EArea::Fundamental, 0, 0}), true,
                                                      1, 2, 15),
                                         ActionRecord(false, 3, 0, 0)};
                                 },
                                 [](SaveManager& s) { s.SaveInGameData(); }, TextOf<&SaveManager::InGameSaveData>},
                      RecordCase{"player",
                                 [](SaveManager& s) {
                                     auto& r = s.PlayerSaveData;
                                     r.BestScore = 900;
                                     r.BestMove = 88;
                                     r.SeedId = "s1";
                                     r.TotalAdCount = 5;
                                     // Dereferences the optional blocks, which Init has filled by
                                     // this point.
                                     r.Draw1->WinStreak = 3;
                                     r.Draw3->ShortestTime = 61;
                                 },
                                 [](SaveManager& s) { s.SavePlayerData(); }, TextOf<&SaveManager::PlayerSaveData>},
                      RecordCase{"info", [](SaveManager& s) { s.SaveInfoSaveData.Version = 3; },
                                 [](SaveManager& s) { s.SaveInfoData(); }, TextOf<&SaveManager::SaveInfoSaveData>},
                      RecordCase{"global",
                                 [](SaveManager& s) {
                                     auto& r = s.GlobalSaveData;
                                     r.DrawNumber = 3;
                                     r.SoundEffects = false;
                                     r.Lefthanded = true;
                                     r.CardStyle = 2;
                                     r.ShowEvaluateCount = 1;
                                 },
                                 [](SaveManager& s) { s.SaveGlobalData(); }, TextOf<&SaveManager::GlobalSaveData>},
                      RecordCase{"seed",
                                 [](SaveManager& s) {
                                     // Filled in declared order: DistributeValue 7, TriggerValue
                                     // 6, IsReverse true.
                                     s.SeedData = {7, 6, true};
                                 },
                                 [](SaveManager& s) { s.SaveSeedData(); }, TextOf<&SaveManager::SeedData>},
                      RecordCase{
                          "journey",
                          [](SaveManager& s) {
                              auto& r = s.JourneyData;
                              r.currentActivityId = 2;
                              JourneyActivityData progress;
                              progress.currentLevel = 5;
                              progress.haveShowActivityTip = true;
                              // 1767225600123 does not fit in 32 bits, so it comes back unchanged
                              // only if the whole path keeps 64. It also lies in a list within a
                              // list within the map, which tests the nesting.
                              progress.getCollectionItemDataList = {JourneyCollectionItemData{9, 124, {1767225600123}}};
                              // JSON object names are text, so the numbers 2 and 17 have to be
                              // turned into text and back. Entry 17 is left at its defaults, to
                              // show that an activity without progress is kept too.
                              r.journeyActivityDataMap = {{2, progress}, {17, JourneyActivityData{}}};
                              r.haveCollectionRemind = true;
                              r.unlockLevel = 5;
                              r.unlockCollectionId = 9;
                              // The largest finite double: it comes back equal only if the text
                              // carries enough digits.
                              r.activityRemainTime = std::numeric_limits<double>::max();
                          },
                          [](SaveManager& s) { s.SaveJourneyData(); }, TextOf<&SaveManager::JourneyData>}),
    [](const auto& test) { return std::string(test.param.key); });

// Every record is saved first, so that there are six files to remove; log.txt stands for a file
// that is not a save.
TEST_F(SaveManagerTest, DeleteAllRemovesTheSixFiles) {
    saves.Init();
    saves.SaveInGameData();
    saves.SavePlayerData();
    saves.SaveInfoData();
    saves.SaveGlobalData();
    saves.SaveSeedData();
    saves.SaveJourneyData();
    Write("log.txt", "kept");

    SaveManager::DeleteAll();

    // Counts what is left in the folder: one entry, which the next line shows to be log.txt.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
    EXPECT_TRUE(Exists("log.txt"));
    EXPECT_TRUE(dir.errors.empty());
}

// The two broken files differ in text, so the checks can tell which copy holds which.
TEST_F(SaveManagerTest, ASecondBrokenFileKeepsTheFirstCopy) {
    Write("player.dat", "{\"PlayCount\":");
    saves.Init();
    // Puts a fresh file in place after the first broken one was set aside, as play would, before
    // the second damage.
    saves.SavePlayerData();
    Write("player.dat", "[\"second\"]");
    saves.Init();
    EXPECT_EQ(Read("player.dat.broken"), "{\"PlayCount\":");
    // A name already taken gets a number, here 2, so the earlier copy is not overwritten.
    EXPECT_EQ(Read("player.dat.broken.2"), "[\"second\"]");
    // One error for each broken load, and none for the save between them.
    EXPECT_EQ(dir.errors.size(), 2u);
}

TEST_F(SaveManagerTest, LeftoversOfInterruptedSavesAreRemovedUnreadAtStart) {
    Write("global.dat", R"({"DrawNumber":3})");
    // What kill -9 during a save leaves: the old file whole and the new one half written beside it.
    const std::vector<std::string> leftovers = {"global.dat.tmp.311.0", "player.dat.tmp.311.1", "ingame.dat.tmp.8.2",
                                                "journey.dat.tmp.77.0", "seed.dat.tmp.1.1",     "info.dat.tmp.2.9"};
    // The text is cut-off JSON on purpose: if any of these were read, an error would be logged and
    // the last check would fail.
    for (const auto& name : leftovers) Write(name, "{\"DrawNumber\":");
    // Has the same ending but not the name of a save file, so the clean-up must leave it alone.
    Write("notes.txt.tmp.1.2", "not ours");
    saves.Init();
    // 3 and not the default 1: the whole file beside the leftovers is the one that was loaded.
    EXPECT_EQ(saves.GlobalSaveData.DrawNumber, 3);
    for (const auto& name : leftovers) EXPECT_FALSE(Exists(name)) << name;
    EXPECT_TRUE(Exists("notes.txt.tmp.1.2"));
    EXPECT_TRUE(dir.errors.empty());
}

}  // namespace
