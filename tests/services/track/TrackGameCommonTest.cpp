/*
 * Checks the analytics events that buttons, pages, windows and start-up steps hand to the host,
 * with a recording bridge in the host's place. A tracking call leaves a JSON report in the bridge,
 * and the tests parse it and compare its text, so key order and the difference between "1" and 1
 * matter as much as the content. The button tests also set the shared game-type query, which has
 * to be done before the click because its answer can end up in the event.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/bridge/MobileConst.h"
#include "platform/json/JsonRecord.h"
#include "services/track/TrackGameAB.h"
#include "services/track/TrackGameCommon.h"
#include "services/track/TrackQueries.h"
#include "support/CaseName.h"
#include "support/RecordingBridge.h"

using SDK::Track::TrackQueries;
using SDK::Track::GameTrack::TrackGameAB;
using SDK::Track::GameTrack::TrackGameCommon;
using Json = platform::Json;

namespace {

class TrackGameCommonTest : public ::testing::Test {
protected:
    RecordingBridge& bridge = RecordingBridge::Install();

    // Returns the single report sent so far. An ASSERT can't be used in a function that returns a
    // value, so a wrong count is recorded as a failure and the last report, or a null Json if
    // there is none, is returned.
    Json OnlyReport() const {
        const auto reports = bridge.Reports();
        EXPECT_EQ(reports.size(), 1u);
        return reports.empty() ? Json() : Json::parse(reports.back());
    }
};

// One click and the eb_key2 it should give. The value passed in and the value expected are
// separate because the game type can replace the first.
struct ButtonCase {
    const char* name;
    int gameType;
    std::string id;
    std::optional<std::string> value2;
    std::optional<std::string> ebKey2;  // nothing: no eb_key2
};

class ButtonClick : public TrackGameCommonTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonClick, PlayPageGameAndSorryIdsCarryTheGameType) {
    const auto& c = GetParam();
    // The query belongs to a singleton and outlasts the test, so the game type is captured by
    // value and each case sets its own.
    TrackQueries::Instance().CurrentGameType = [type = c.gameType] { return type; };
    TrackGameCommon::LoadButtonClick(c.id, c.value2);
    Json expected = Json::object();
    expected["eventName"] = "button_click";
    expected["eb_key1"] = c.id;
    // The key is left out, not written empty, when nothing is expected.
    if (c.ebKey2) expected["eb_key2"] = *c.ebKey2;
    EXPECT_EQ(OnlyReport().dump(), expected.dump());
}

// Ids that start with main, game or sorry carry the game type, even over a value passed in:
// main_hint with "anything" in game type 1 sends "1". Other ids keep their value, or send no
// eb_key2 without one. In journey_main_x the word is not at the start, so the rule doesn't apply.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonClick,
    ::testing::Values(ButtonCase{"HintInAJourneyHand", 1, "main_hint", "anything", "1"},
                      ButtonCase{"HintInAClassicHand", 0, "main_hint", std::nullopt, "0"},
                      ButtonCase{"NewGameDialog", 1, "game_newgame", std::nullopt, "1"},
                      ButtonCase{"SorryDialog", 0, "sorry_goback", std::nullopt, "0"},
                      ButtonCase{"SettingsBackWithoutValue", 1, "setting_back", std::nullopt, std::nullopt},
                      ButtonCase{"JourneyButtonKeepsItsValue", 1, "journey_collection", "12", "12"},
                      ButtonCase{"PrefixMustLead", 1, "journey_main_x", std::nullopt, std::nullopt}),
    CaseName());

// Unlike a button click, an empty second name is still sent, as "eb_key2":"". The window constants
// hold text without the window_ prefix, so window_main_replay is sent as main_replay.
TEST_F(TrackGameCommonTest, PageAndWindowEventsCarryBothNames) {
    TrackGameCommon::LoadPageShow(TrackGameCommon::loading_page, "");
    TrackGameCommon::LoadPageClose(TrackGameCommon::main_setting, TrackGameCommon::setting_howtoplay);
    TrackGameCommon::LoadWindowShow(TrackGameCommon::window_main_replay, TrackGameCommon::main_page);
    TrackGameCommon::LoadWindowClose(TrackGameCommon::window_statistics_reset, TrackGameCommon::setting_statistics);
    const auto reports = bridge.Reports();
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(Json::parse(reports[0]).dump(), R"({"eventName":"page_show","eb_key1":"loading_page","eb_key2":""})");
    EXPECT_EQ(Json::parse(reports[1]).dump(),
              R"({"eventName":"page_close","eb_key1":"main_setting","eb_key2":"setting_howtoplay"})");
    EXPECT_EQ(Json::parse(reports[2]).dump(),
              R"({"eventName":"window_show","eb_key1":"main_replay","eb_key2":"main_page"})");
    EXPECT_EQ(Json::parse(reports[3]).dump(),
              R"({"eventName":"window_close","eb_key1":"statistics_reset","eb_key2":"setting_statistics"})");
}

// The peers read the ids as they were first spelt.
TEST_F(TrackGameCommonTest, MisspeltIdsKeepTheirSpelling) {
    // In this constant and the next only the C++ name is misspelt; the text sent is spelt
    // correctly. In the last three the text itself carries the misspelling, so correcting it would
    // change the ids on the wire.
    EXPECT_EQ(TrackGameCommon::button_setting_stastiditics, "setting_statistics");
    EXPECT_EQ(TrackGameCommon::button_game_canel, "game_cancel");
    EXPECT_EQ(TrackGameCommon::button_main_result_tap_to_spik, "main_result_tap_to_spik");
    EXPECT_EQ(TrackGameCommon::button_setting_auto_compelte, "setting_auto_compelte");
    EXPECT_EQ(TrackGameCommon::button_replay_cannel, "replay_cannel");
}

// The four life-cycle events carry a name and nothing else, and the jump mode's number is sent as
// text. Comparing the whole list fixes the order as well.
TEST_F(TrackGameCommonTest, LifeCycleAndJumpModeEvents) {
    TrackGameCommon::AppStart();
    TrackGameCommon::SystemInit();
    TrackGameCommon::SdkInit();
    TrackGameCommon::EnterMain();
    TrackGameAB::LoadJumpLicensingMode(1);
    std::vector<std::string> events;
    for (const auto& text : bridge.Reports()) events.push_back(Json::parse(text).dump());
    EXPECT_EQ(events, (std::vector<std::string>{R"({"eventName":"app_start"})", R"({"eventName":"system_init"})",
                                                R"({"eventName":"sdk_init"})", R"({"eventName":"enter_main"})",
                                                R"({"eventName":"jump_mode","eb_key1":"1"})"}));
    // The desktop has no performance monitor: nothing but the reports went to the host.
    EXPECT_EQ(bridge.calls.size(), events.size());
}

}  // namespace
