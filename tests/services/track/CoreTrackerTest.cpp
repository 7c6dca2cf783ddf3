/*
 * Calls the tracker's event methods and compares what reaches the recording bridge with the
 * expected JSON. The events draw on three sources: the record or result passed in, the player and
 * settings the fixture hands to the data managers, and the query functions that supply the journey
 * and the distribute value. Tests therefore prepare these sources first, send the event and then
 * read the bridge. Whole events are compared where the set of members matters, single members
 * where a rule is checked over several cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/GameDataManager.h"
#include "core/data/GlobalSaveData.h"
#include "core/data/PlayerSaveData.h"
#include "core/data/SettingDataManger.h"
#include "platform/json/JsonRecord.h"
#include "services/track/CoreTracker.h"
#include "services/track/TrackQueries.h"
#include "support/CaseName.h"
#include "support/RecordingBridge.h"

using SDK::Track::CoreTracker;
using SDK::Track::TrackQueries;
using SDK::Track::CoreExts::EGameEndSource;
using SDK::Track::CoreExts::EGameStartSource;
using Json = platform::Json;

namespace {

// Events as the host receives them, in order, compared member by member (names, values and order).
class CoreTrackerTest : public ::testing::Test {
protected:
    // The managers are handed the fixture's own objects, and tests change `player` and `settings`
    // afterwards, before they send an event. The record's values return in the start events:
    // GameId as eb_key1, SeedId as deal_id, WinningRate as prewinning_rate and CountOfDay as
    // eb_key2.
    void SetUp() override {
        GameDataManager::Instance().Init(player);
        SettingDataManger::Instance().Init(settings);
        record.GameId = "g1";
        record.SeedId = "seed-7";
        record.WinningRate = "0.62";
        record.CountOfDay = 3;
    }

    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        // Parsing and dumping again gives both sides the same spacing, so a difference between the
        // strings is one of content or order.
        for (const auto& text : bridge.Reports()) events.push_back(Json::parse(text).dump());
        return events;
    }
    // Values are strings throughout, so an event that sent the number 3 instead of "3" would not
    // match.
    static std::string Event(std::vector<std::pair<std::string, std::string>> members) {
        Json event = Json::object();
        for (auto& [key, value] : members) event[key] = value;
        return event.dump();
    }
    void SetDistribute(int value) {
        // The value is captured by copy because the function outlives this call; a reference to
        // the parameter would dangle when the tracker asks.
        TrackQueries::Instance().DistributeValue = [value] { return value; };
    }
    // Activity 0 stands for no journey and makes the game type 0; another activity makes it 1. The
    // collection is given just for the level set here and 0 for others, so a tracker that asked
    // about a wrong level would report "0" and be noticed.
    void SetJourney(int activity, int level, int collection) {
        auto& queries = TrackQueries::Instance();
        queries.CurrentGameType = [activity] { return activity != 0 ? 1 : 0; };
        queries.CurrentActivityId = [activity] { return activity; };
        queries.CurrentLevelId = [level] { return level; };
        queries.CollectionIdByLevel = [level, collection](int asked) { return asked == level ? collection : 0; };
    }

    RecordingBridge& bridge = RecordingBridge::Install();
    PlayerSaveData player;
    GlobalSaveData settings;
    InGameSaveData record;
};

// The two events differ although they describe one start. With a draw setting of 3, game_start
// sends draw_type 0 for the first hand, while tu_game_start sends the setting itself. Their
// eb_key2 differs too: 3 is the record's count of the day, 1 is the player's games today.
TEST_F(CoreTrackerTest, TheFirstHandSendsDrawTypeZeroAndTheGuideStart) {
    player.PlayCount = 1;
    player.TodayPlayCount = 1;
    settings.DrawNumber = 3;
    CoreTracker::GameStart(EGameStartSource::ColdStart, record);
    EXPECT_EQ(Events(), (std::vector<std::string>{Event({{"eventName", "game_start"},
                                                         {"eb_key1", "g1"},
                                                         {"eb_key2", "3"},
                                                         {"deal_id", "seed-7"},
                                                         {"prewinning_rate", "0.62"},
                                                         {"draw_type", "0"},
                                                         {"quick_play", "1"},
                                                         {"filtering_num", "x"},
                                                         {"source", "0"},
                                                         {"game_type", "0"},
                                                         {"level_id", "0"}}),
                                                  Event({{"eventName", "tu_game_start"},
                                                         {"eb_key1", "g1"},
                                                         {"eb_key2", "1"},
                                                         {"deal_id", "seed-7"},
                                                         {"tu_id", "1"},
                                                         {"draw_type", "3"},
                                                         {"quick_play", "1"},
                                                         {"source", "0"}})}));
}

// One row of the start table: gameCount becomes the player's PlayCount, and guideStart says
// whether a second event is expected. A distribute value of 0 is expected as "x", other values as
// their digits.
struct StartCase {
    const char* name;
    int gameCount;
    int distribute;
    bool guideStart;
    const char* filteringNum;
};

// Joins the fixture's helpers with a parameter, so each row runs as a test of its own with a fresh
// player, settings and record.
class GameStartCases : public CoreTrackerTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(GameStartCases, GuideStartForTheFirstFiveAndTheDistributeValue) {
    const auto& c = GetParam();
    player.PlayCount = c.gameCount;
    player.TodayPlayCount = 2;
    settings.QuickPlay = false;
    SetDistribute(c.distribute);
    CoreTracker::GameStart(EGameStartSource::NewGameAfterFailure, record);
    const auto events = bridge.Reports();
    // The count is asserted before events are taken by index, as events[1] exists just when the
    // guide start was sent.
    ASSERT_EQ(events.size(), c.guideStart ? 2u : 1u);
    const Json start = Json::parse(events[0]);
    // From the second hand on draw_type is the draw setting, here left at its default, and no
    // longer the 0 of the first hand. Quick play switched off is sent as "2", not "0".
    EXPECT_EQ(start["draw_type"], "1");
    EXPECT_EQ(start["quick_play"], "2");
    EXPECT_EQ(start["filtering_num"], c.filteringNum);
    EXPECT_EQ(start["source"], "9");
    if (c.guideStart) {
        const Json guide = Json::parse(events[1]);
        EXPECT_EQ(guide["eventName"], "tu_game_start");
        // tu_id is the player's number of games, so the fifth hand sends "5"; the sixth has no
        // guide event.
        EXPECT_EQ(guide["tu_id"], std::to_string(c.gameCount));
        EXPECT_EQ(guide["eb_key2"], "2") << "today's games started";
    }
}

// Hands 5 and 6 sit on either side of the limit for the guide start and share the distribute value
// 7, so the hand count alone makes the difference between them.
INSTANTIATE_TEST_SUITE_P(Cases, GameStartCases,
                         ::testing::Values(StartCase{"SecondHandZeroDistribute", 2, 0, true, "x"},
                                           StartCase{"FifthHand", 5, 7, true, "7"},
                                           StartCase{"SixthHand", 6, 7, false, "7"},
                                           StartCase{"LaterHand", 40, 3, false, "3"}),
                         CaseName());

// PlayCount is 1, which in an ordinary game would bring draw_type 0 and a guide event; a journey
// start has neither. game_type carries the activity's id, 4, not the 1 that the game type query
// returns.
TEST_F(CoreTrackerTest, AJourneyStartCarriesTheActivityAndLevelAndNoGuideStart) {
    player.PlayCount = 1;
    SetJourney(4, 12, 0);
    CoreTracker::GameStartJourney(EGameStartSource::JourneyReplay, record);
    ASSERT_EQ(bridge.Reports().size(), 1u);
    const Json start = Json::parse(bridge.Reports()[0]);
    EXPECT_EQ(start["draw_type"], "1") << "always the draw setting";
    EXPECT_EQ(start["source"], "10");
    EXPECT_EQ(start["game_type"], "4");
    EXPECT_EQ(start["level_id"], "12");
}

// The three step classes come from what is passed in: a move whose source and target are the same
// pile gives 12, a move from one tableau pile to another gives 9, and a draw gives 0. A tap and a
// draw share the name tap_end, so step_type tells them apart.
TEST_F(CoreTrackerTest, TapsDragsAndDrawsSendTheStepAndItsClass) {
    settings.DrawNumber = 3;
    MoveRet refused;
    // Source and target are equal, which is how a tap that moved nothing is described. GameId is
    // left unset here, and the expected event has no eb_key1 at all rather than an empty one.
    refused.Move = ::Move({EArea::Tableau, 2, 0}, {EArea::Tableau, 2, 0});
    refused.MoveCount = 4;
    refused.MoveInterval = 2;
    refused.CountOfDay = 3;
    CoreTracker::Click(refused);
    // MoveInterval is left at its default and is expected as "0": a zero interval is sent, not
    // left out.
    MoveRet dragged;
    dragged.GameId = "g1";
    dragged.Move = ::Move({EArea::Tableau, 1, 0}, {EArea::Tableau, 5, 0});
    dragged.MoveCount = 5;
    dragged.CountOfDay = 3;
    CoreTracker::Drag(dragged);
    DrawRet draw;
    draw.GameId = "g1";
    draw.Moves = 6;
    draw.MoveInterval = 1;
    draw.CountOfDay = 3;
    CoreTracker::Click(draw);
    EXPECT_EQ(Events(), (std::vector<std::string>{Event({{"eventName", "tap_end"},
                                                         {"eb_key2", "3"},
                                                         {"step", "4"},
                                                         {"step_type", "12"},
                                                         {"draw_type", "3"},
                                                         {"time", "2"}}),
                                                  Event({{"eventName", "drag_end"},
                                                         {"eb_key1", "g1"},
                                                         {"eb_key2", "3"},
                                                         {"step", "5"},
                                                         {"step_type", "9"},
                                                         {"draw_type", "3"},
                                                         {"time", "0"}}),
                                                  Event({{"eventName", "tap_end"},
                                                         {"eb_key1", "g1"},
                                                         {"eb_key2", "3"},
                                                         {"step", "6"},
                                                         {"step_type", "0"},
                                                         {"draw_type", "3"},
                                                         {"time", "1"}})}));
}

// The seed goes out under a Chinese key here, whereas game_start sends it as deal_id. The key is
// part of what the host receives, so it must stay as it is, character by character. The two events
// have the same layout except for their names and the last two keys.
TEST_F(CoreTrackerTest, HintAndUndoCarryTheSeedUnderItsOwnKey) {
    HintRet hint;
    hint.GameId = "g1";
    hint.CountOfDay = 3;
    hint.MoveCount = 8;
    hint.Time = 95;
    hint.Score = 40;
    hint.PrewinningRate = "0.62";
    hint.SeedId = "seed-7";
    hint.LastHintStep = 3;
    hint.LastHintTime = 20;
    CoreTracker::Hint(hint);
    UndoRet undo;
    undo.GameId = "g1";
    undo.CountOfDay = 3;
    undo.MoveCount = 9;
    undo.Time = 96;
    undo.Score = 35;
    undo.PrewinningRate = "0.62";
    undo.SeedId = "seed-7";
    // Zeros for the previous undo are still sent as "0", so the event keeps its full set of
    // members on a first undo.
    undo.LastUndoStep = 0;
    undo.LastUndoTime = 0;
    CoreTracker::Undo(undo);
    EXPECT_EQ(Events(), (std::vector<std::string>{Event({{"eventName", "tap_hint"},
                                                         {"eb_key1", "g1"},
                                                         {"eb_key2", "3"},
                                                         {"moved_step", "8"},
                                                         {"cost_time", "95"},
                                                         {"score", "40"},
                                                         {"prewinning_rate", "0.62"},
                                                         {"当前牌面记录", "seed-7"},
                                                         {"last_hint_step", "3"},
                                                         {"last_hint_time", "20"}}),
                                                  Event({{"eventName", "tap_undo"},
                                                         {"eb_key1", "g1"},
                                                         {"eb_key2", "3"},
                                                         {"moved_step", "9"},
                                                         {"cost_time", "96"},
                                                         {"score", "35"},
                                                         {"prewinning_rate", "0.62"},
                                                         {"当前牌面记录", "seed-7"},
                                                         {"last_undo_step", "0"},
                                                         {"last_undo_time", "0"}})}));
}

// Numbers chosen to show how values are converted: 61,999 ms must come out as 61 seconds, cut off
// and not rounded to 62, and 7 of 20 moves give the press rate 0.35.
InGameData HandCounters() {
    InGameData data;
    data.GameId = "g1";
    data.CountOfDay = 3;
    data.EffectiveMoves = 15;
    data.Moves = 20;
    data.TimeMs = 61999;
    data.DragCount = 6;
    data.ClickCount = 13;
    data.BadMoveCount = 2;
    data.DiffScore = 21;
    data.DiffMove = 7;
    return data;
}

// The plain numbers after the counters are, in order, the score, hints, undos and the four values
// from before the automatic finish: effective steps 14, moves 19, time 58 and score 300. That time
// is already in seconds and passes unchanged, unlike TimeMs. The combo list is joined with commas,
// and its first entry, 3, is also sent as initial_combo; combo_end is the separate argument 2.
TEST_F(CoreTrackerTest, GameEndSendsItsTwentyTwoPairsInOrder) {
    CoreTracker::GameEnd(HandCounters(), 310, 2, 1, 14, 19, 58, 300, {3, 1, 4}, 2, EGameEndSource::Win);
    EXPECT_EQ(Events(), (std::vector<std::string>{Event({{"eventName", "game_end"},
                                                         {"eb_key1", "g1"},
                                                         {"eb_key2", "3"},
                                                         {"efficiently_step", "15"},
                                                         {"moved_step", "20"},
                                                         {"finish_time", "61"},
                                                         {"finish_score", "310"},
                                                         {"hint_numbers", "2"},
                                                         {"undo_numbers", "1"},
                                                         {"pre_auto_efficiently_step", "14"},
                                                         {"pre_auto_moved_step", "19"},
                                                         {"pre_auto_finish_time", "58"},
                                                         {"pre_auto_finish_score", "300"},
                                                         {"drag_move", "6"},
                                                         {"click_move", "13"},
                                                         {"lnvalid_click_numbers", "2"},
                                                         {"combo_end", "2"},
                                                         {"combo_list", "3,1,4"},
                                                         {"initial_combo", "3"},
                                                         {"end_type", "3"},
                                                         {"deal_diffculty_score", "21"},
                                                         {"press_rate", "0.35"},
                                                         {"game_type", "0"},
                                                         {"level_id", "0"},
                                                         {"if_picunlock", "0"}})}));
}

TEST_F(CoreTrackerTest, AnEmptyComboListAndNoMoves) {
    InGameData data = HandCounters();
    // No moves would make the press rate a division by zero; "0.00" is expected, with the usual
    // two decimals. The empty combo list has no first entry, so initial_combo falls back to "0"
    // while combo_list stays in the event as an empty text.
    data.Moves = 0;
    CoreTracker::GameEnd(data, 0, 0, 0, 0, 0, 0, 0, {}, 0, EGameEndSource::NewGame);
    // at(0) throws if no event was sent, so the test fails cleanly instead of reading past the
    // end.
    const Json end = Json::parse(bridge.Reports().at(0));
    EXPECT_EQ(end["combo_list"], "");
    EXPECT_EQ(end["initial_combo"], "0");
    EXPECT_EQ(end["press_rate"], "0.00");
    EXPECT_EQ(end["end_type"], "2");
}

// One way a journey game can end: the activity and the source of the end go in, and the three
// members that depend on them are expected back.
struct JourneyEndCase {
    const char* name;
    int activity;
    EGameEndSource source;
    const char* gameType;
    const char* levelId;
    const char* picUnlock;
};

class JourneyEnd : public CoreTrackerTest, public ::testing::WithParamInterface<JourneyEndCase> {};

TEST_P(JourneyEnd, ThePieceIsReportedOnlyForAWonLevelOfAnActivity) {
    const auto& c = GetParam();
    // Level 9 and collection 55 are the same for each row, so differences in the result come from
    // the activity and the end source alone.
    SetJourney(c.activity, 9, 55);
    CoreTracker::GameEndJourney(HandCounters(), 10, 0, 0, 0, 0, 0, 0, {2}, 0, c.source);
    const Json end = Json::parse(bridge.Reports().at(0));
    EXPECT_EQ(end["game_type"], c.gameType);
    EXPECT_EQ(end["level_id"], c.levelId);
    EXPECT_EQ(end["if_picunlock"], c.picUnlock);
}

// A won level reports piece 55. Going back from the same level keeps the activity and level but
// reports "0" for the piece. Without an activity the level is sent as "0" too, although the level
// query still answers 9.
INSTANTIATE_TEST_SUITE_P(Cases, JourneyEnd,
                         ::testing::Values(JourneyEndCase{"Won", 3, EGameEndSource::Journey, "3", "9", "55"},
                                           JourneyEndCase{"Back", 3, EGameEndSource::JourneyBack, "3", "9", "0"},
                                           JourneyEndCase{"NoActivity", 0, EGameEndSource::Journey, "0", "0", "0"}),
                         CaseName());

}  // namespace
