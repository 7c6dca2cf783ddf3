// Tracking and remote values against the real Java host in an embedded virtual machine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bridge/MobileBase.h"
#include "core/data/GameDataManager.h"
#include "core/data/GlobalSaveData.h"
#include "core/data/PlayerSaveData.h"
#include "core/data/SettingDataManger.h"
#include "platform/json/JsonRecord.h"
#include "services/ab/GameAbManager.h"
#include "services/track/CoreTracker.h"
#include "services/track/TrackGameCommon.h"
#include "support/JavaHost.h"

namespace {

using Json = platform::Json;

// Starts the Java machine, clears the bridge state and gives the host its remote values before the
// bridge is initialised. The analytics lines are counted last, so lines written by earlier tests
// or by this setup are left out of Reports().
class JavaHostTrackingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the test framework skip the test body, so nothing runs
        // against a host that didn't start.
        ASSERT_TRUE(JavaHost::Start());
        MobileApp::MobileBase::ResetForTests();
        // These are the only remote values the host has. A key left out, such as the one behind
        // BannerGameEnd, tests the default.
        JavaHost::Configure(R"({"remoteConfig":{"inter_gameend":6,"tapcount_num_inter":0,"journey_1":1}})");
        MobileApp::MobileBase::Init(false);
        GameDataManager::Instance().Init(player);
        SettingDataManger::Instance().Init(settings);
        before = JavaHost::AnalyticsLines().size();
    }
    void TearDown() override { MobileApp::MobileBase::ResetForTests(); }

    // The reports the host wrote since the test began: each line's report source and event.
    std::vector<std::pair<int, Json>> Reports() const {
        // Each line is a JSON object whose "text" is JSON again, held as a string, so it is parsed
        // twice. Lines with another key, or none, are passed over; a report without text becomes
        // an empty object and one without a source gets 0.
        std::vector<std::pair<int, Json>> reports;
        const auto lines = JavaHost::AnalyticsLines();
        for (size_t i = before; i < lines.size(); ++i) {
            const Json line = Json::parse(lines[i]);
            if (line.value("key", "") != "Report") continue;
            reports.emplace_back(line.value("int", 0), Json::parse(line.value("text", "{}")));
        }
        return reports;
    }
    // Returns the keys in the order they were written. The Json type keeps insertion order: the
    // tests here expect eventName ahead of eb_key1, which sorting would reverse.
    static std::vector<std::string> Keys(const Json& event) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : event.items()) keys.push_back(key);
        return keys;
    }

    // Both are members, so they stay alive for the whole test body after the managers have been
    // initialised with them.
    PlayerSaveData player;
    GlobalSaveData settings;
    // The number of analytics lines present when setup ended, and so the index of the first line
    // that belongs to this test.
    size_t before = 0;
};

// Values pass from the host's configuration through the bridge to the manager: 6 arrives as a
// number and journey_1 = 1 as true. Init itself sends exactly one report, which is why the count
// is checked as well as the content.
TEST_F(JavaHostTrackingTest, RemoteValuesComeFromTheHostConfiguration) {
    auto& ab = SDK::Ab::GameAbManager::Instance();
    ab.Init();
    EXPECT_EQ(ab.InterGameEnd(), 6);
    EXPECT_TRUE(ab.OpenJourney());
    EXPECT_EQ(ab.BannerGameEnd(), 2) << "not in the configuration: the default";
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, 512);
    EXPECT_EQ(reports[0].second.dump(), R"({"eventName":"Initialization_config_tapcount","eb_key1":"1"})");
}

// Sends three events through the full path and reads them back from the host's output in call
// order. For the two long events the whole key list is compared, so a missing, added or moved key
// fails, while only selected values are checked.
TEST_F(JavaHostTrackingTest, HandEventsLandInTheAnalyticsFileWithTheirKeysInOrder) {
    SDK::Track::GameTrack::TrackGameCommon::LoadButtonClick("setting_back");
    UndoRet undo;
    undo.GameId = "g";
    // This value must come back under the event's non-ASCII key, which also shows that such a key
    // survives the trip into Java and back.
    undo.SeedId = "seed";
    SDK::Track::CoreTracker::Undo(undo);
    InGameData data;
    data.GameId = "g";
    SDK::Track::CoreTracker::GameEnd(data, 0, 0, 0, 0, 0, 0, 0, {}, 0, SDK::Track::CoreExts::EGameEndSource::GameOver);
    const auto reports = Reports();
    // Stops the test here if a report is missing, since the lines below index all three.
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].second.dump(), R"({"eventName":"button_click","eb_key1":"setting_back"})");
    EXPECT_EQ(Keys(reports[1].second),
              (std::vector<std::string>{"eventName", "eb_key1", "eb_key2", "moved_step", "cost_time", "score",
                                        "prewinning_rate", "当前牌面记录", "last_undo_step", "last_undo_time"}));
    EXPECT_EQ(reports[1].second["当前牌面记录"], "seed");
    EXPECT_EQ(Keys(reports[2].second), (std::vector<std::string>{"eventName",
                                                                 "eb_key1",
                                                                 "eb_key2",
                                                                 "efficiently_step",
                                                                 "moved_step",
                                                                 "finish_time",
                                                                 "finish_score",
                                                                 "hint_numbers",
                                                                 "undo_numbers",
                                                                 "pre_auto_efficiently_step",
                                                                 "pre_auto_moved_step",
                                                                 "pre_auto_finish_time",
                                                                 "pre_auto_finish_score",
                                                                 "drag_move",
                                                                 "click_move",
                                                                 "lnvalid_click_numbers",
                                                                 "combo_end",
                                                                 "combo_list",
                                                                 "initial_combo",
                                                                 "end_type",
                                                                 "deal_diffculty_score",
                                                                 "press_rate",
                                                                 "game_type",
                                                                 "level_id",
                                                                 "if_picunlock"}));
    // The end source is sent as its number in text form: GameOver arrives as the string "4".
    EXPECT_EQ(reports[2].second["end_type"], "4");
}

}  // namespace
