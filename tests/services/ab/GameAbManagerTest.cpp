/*
 * Checks how the game's remote settings are loaded from the host, what remains when the host gives
 * no answer, and what is reported afterwards. A recording bridge stands in for the host: tests
 * store integers in it, call Init or Refresh on the manager singleton, then read its accessors and
 * the last reported JSON. Init starts again from the defaults, while Refresh keeps earlier values
 * wherever no new answer comes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"
#include "services/ab/GameAbManager.h"
#include "support/CaseName.h"
#include "support/LogCapture.h"
#include "support/RecordingBridge.h"

using SDK::Ab::GameAbManager;
using Json = platform::Json;

namespace {

class GameAbManagerTest : public ::testing::Test {
protected:
    RecordingBridge& bridge = RecordingBridge::Install();
    // The singleton is shared by all tests in the process, so each one calls Init before it looks
    // at any field.
    GameAbManager& ab = GameAbManager::Instance();

    // Gives a null JSON value when nothing has been reported, instead of reading the back of an
    // empty list.
    Json LastReport() const {
        const auto reports = bridge.Reports();
        return reports.empty() ? Json() : Json::parse(reports.back());
    }
};

TEST_F(GameAbManagerTest, WithoutAnswersEveryFieldKeepsItsDefault) {
    ab.AbDataForTests().inter_gameend = 99;  // a value left from before: Init starts from the defaults
    ab.Init();
    EXPECT_EQ(ab.InterLivingDays(), 0);
    EXPECT_EQ(ab.InterGameEnd(), 4);
    EXPECT_EQ(ab.InterGameType(), 0);
    EXPECT_FALSE(ab.OpenJourney());
    EXPECT_EQ(ab.BannerLivingDays(), 1);
    EXPECT_EQ(ab.BannerGameEnd(), 2);
    EXPECT_TRUE(ab.OpenPrivacyDialog());
    EXPECT_EQ(ab.TapcountNumInter(), 0);
}

TEST_F(GameAbManagerTest, EachFieldReadsTheRemoteValueOfItsName) {
    const char* names[] = {"inter_livingdays",  "inter_gameend",  "inter_gametype", "journey_1",
                           "banner_livingdays", "banner_gameend", "pp_popup_turn",  "tapcount_num_inter"};
    int value = 10;
    // The values run from 10 to 17 in the order of the names. No two are equal, so a field that
    // read another field's name would show up.
    for (const char* name : names) bridge.RemoteInt(name, value++);
    ab.Init();
    EXPECT_EQ(ab.InterLivingDays(), 10);
    EXPECT_EQ(ab.InterGameEnd(), 11);
    EXPECT_EQ(ab.InterGameType(), 12);
    EXPECT_EQ(ab.AbData().journey_1, 13);
    // The journey opens for 13, whereas the privacy dialog below stays closed for 16.
    EXPECT_TRUE(ab.OpenJourney());
    EXPECT_EQ(ab.BannerLivingDays(), 14);
    EXPECT_EQ(ab.BannerGameEnd(), 15);
    EXPECT_EQ(ab.AbData().pp_popup_turn, 16);
    EXPECT_FALSE(ab.OpenPrivacyDialog()) << "only 1 asks for consent";
    EXPECT_EQ(ab.TapcountNumInter(), 17);
}

struct TapcountCase {
    const char* name;
    // Nothing here means that the host holds no value; -1 is an answer but is treated the same
    // way.
    std::optional<int> answer;
    int field;
    // Expected flag in the report: "1" if the host supplied a value, "0" if the default was kept.
    const char* ebKey1;
};

class Tapcount : public GameAbManagerTest, public ::testing::WithParamInterface<TapcountCase> {};

TEST_P(Tapcount, InitReportsWhetherTheHostHoldsTheInterval) {
    const auto& c = GetParam();
    if (c.answer) bridge.RemoteInt("tapcount_num_inter", *c.answer);
    ab.Init();
    EXPECT_EQ(ab.TapcountNumInter(), c.field);
    Json expected = Json::object();
    expected["eventName"] = "Initialization_config_tapcount";
    expected["eb_key1"] = c.ebKey1;
    // Comparing the whole text also catches an additional key in the report.
    EXPECT_EQ(LastReport().dump(), expected.dump());
}

// A missing value and a real zero both leave the field at 0; only the reported flag tells them
// apart.
INSTANTIATE_TEST_SUITE_P(Cases, Tapcount,
                         ::testing::Values(TapcountCase{"MinusOneKeepsTheDefault", -1, 0, "0"},
                                           TapcountCase{"Missing", std::nullopt, 0, "0"},
                                           TapcountCase{"ZeroIsAValue", 0, 0, "1"}, TapcountCase{"Three", 3, 3, "1"}),
                         CaseName());

TEST_F(GameAbManagerTest, RefreshKeepsWhatInitReadWhenTheHostNoLongerAnswers) {
    bridge.RemoteInt("inter_gameend", 6);
    ab.Init();
    EXPECT_EQ(ab.InterGameEnd(), 6);
    // From now on the host answers -1, meaning no value. Refresh must keep the 6 read by Init and
    // not fall back to the default of 4.
    bridge.RemoteInt("inter_gameend", -1);
    bridge.RemoteInt("banner_gameend", 5);
    // Created after Init so that it captures only what Refresh logs.
    LogCapture log;
    ab.Refresh();
    EXPECT_EQ(ab.InterGameEnd(), 6);
    EXPECT_EQ(ab.BannerGameEnd(), 5);
    EXPECT_EQ(log.Of(platform::LogType::Log), std::vector<std::string>{"GameAbManager.Refresh"});
    EXPECT_EQ(LastReport()["eventName"], "tap_config_tapcount");
    // No tapcount value was ever stored in the bridge, so the flag is "0" here too.
    EXPECT_EQ(LastReport()["eb_key1"], "0");
    EXPECT_FALSE(LastReport().contains("eb_key2"));
}

}  // namespace
