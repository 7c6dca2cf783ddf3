// Milestones: the settings read from each trackKey, the index by type, country and target, and what
// a check sends through a recording bridge.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/base/BaseMaster.h"
#include "core/bridge/MobileConst.h"
#include "platform/engine/WallClock.h"
#include "platform/json/JsonRecord.h"
#include "services/track/GameTrackPresenter.h"
#include "support/CaseName.h"
#include "support/LogCapture.h"
#include "support/RecordingBridge.h"
#include "support/ShippedConfig.h"

using MobileApp::MobileConst;
using SDK::Track::GameTrack::GameTrackPresenter;
using SDK::Track::GameTrack::Data::GameTrackConfig;
using SDK::Track::GameTrack::Data::GameTrackConfig_Item;

namespace {

constexpr int64_t Now = 1767225600000;  // 2026-01-01T00:00:00Z

// Builds a row as the config loader would hand it over before its key is read. The type and target
// given here show through only when the key can't be read; otherwise the key's own values replace
// them. Every other field keeps the struct's default.
GameTrackConfig_Item Row(const std::string& trackKey, const std::string& type = "", int target = 0) {
    GameTrackConfig_Item row;
    row.trackKey = trackKey;
    row.type = type;
    row.target = target;
    return row;
}

// The wall clock and the session are globals, so SetUp gives both known values and TearDown puts
// them back for the tests that follow. The presenter is a singleton, so a test loads its own rows
// before it checks anything.
class GameTrackPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::WallClock::SetNow(Now);
        BaseMaster::Session = SessionInfo{};
        LivedForSeconds(0);
    }
    void TearDown() override {
        platform::WallClock::SetNow(std::nullopt);
        BaseMaster::Session = SessionInfo{};
    }

    // Install time is in milliseconds: a life of 86400 seconds puts it 86,400,000 ms before the
    // fixed clock.
    static void LivedForSeconds(int64_t seconds) { BaseMaster::Session.InstallTimeStamp = Now - seconds * 1000; }
    // The bridge's calls are cleared after the presenter has loaded, so whatever loading asks of
    // the host doesn't count as sent. The log is left alone, because the tests on skipped rows
    // read the warnings that loading wrote.
    void Init(std::vector<GameTrackConfig_Item> rows) {
        presenter.Init(GameTrackConfig{std::move(rows)});
        bridge.calls.clear();
    }
    // Changes what the bridge answers when asked for the country. Tests call it after Init, and
    // the next check already follows the new country.
    void Country(const std::string& code) { bridge.strings[MobileConst::GetCountryCode()] = code; }
    // The milestones sent by one check: the attribution events' names.
    std::vector<std::string> Check(const std::string& type, int count) {
        // Each check starts from an empty list, so Reports() and direct reads of the bridge show
        // the latest check only and must come before the next one.
        bridge.calls.clear();
        presenter.CheckSendTrack(type, count);
        return bridge.Texts("Set", MobileConst::ReportAttributionEvent());
    }
    // The reports sent, each "source:eventName".
    std::vector<std::string> Reports() const {
        // What follows the prefix starts with the three-digit source and carries its JSON after
        // "|false|", which is seven characters long, hence the + 7. A report from 512 for
        // ad5_adshow_5 comes out as "512:ad5_adshow_5". The JSON must hold eventName alone.
        std::vector<std::string> out;
        const std::string prefix = "Do|" + MobileConst::Report() + "|";
        for (const auto& call : bridge.calls) {
            if (call.rfind(prefix, 0) != 0) continue;
            const std::string rest = call.substr(prefix.size());
            const auto json = platform::Json::parse(rest.substr(rest.find("|false|") + 7));
            EXPECT_EQ(json.size(), 1u) << "no eb_key1, eb_key2 or pairs: " << rest;
            out.push_back(rest.substr(0, 3) + ":" + json["eventName"].get<std::string>());
        }
        return out;
    }

    RecordingBridge& bridge = RecordingBridge::Install();
    GameTrackPresenter& presenter = GameTrackPresenter::Instance();
    LogCapture log;
};

// One trackKey and the settings it should give. When type is "loaded", the installSec, country and
// revenue here are ignored, and the test expects the row's starting values instead.
struct KeyCase {
    const char* name;
    const char* trackKey;
    // Expected after reading; a row left as loaded keeps type "loaded" and target 99.
    const char* type;
    int target;
    int64_t installSec;
    const char* country;
    double revenue;
};

class TrackKeys : public GameTrackPresenterTest, public ::testing::WithParamInterface<KeyCase> {};

// The row starts with values that no key in the table gives, so both outcomes show. A readable key
// must overwrite all five fields, even those it doesn't mention: ad5_adshow_5 turns installSec 5,
// country FR and revenue 0.7 into 0, empty and 0. An unreadable key must change none of them, so a
// half-applied key fails too.
TEST_P(TrackKeys, SetTheRowOrLeaveItAsLoaded) {
    const KeyCase& c = GetParam();
    GameTrackConfig_Item row = Row(c.trackKey, "loaded", 99);
    row.revenue = 0.7;
    row.installSec = 5;
    row.country = "FR";
    presenter.Init(GameTrackConfig{{row}});
    const auto& item = presenter.Config()->trackList.at(0);
    const bool loaded = std::string(c.type) == "loaded";
    EXPECT_EQ(item.type, c.type);
    EXPECT_EQ(item.target, c.target);
    EXPECT_EQ(item.installSec, loaded ? 5 : c.installSec);
    EXPECT_EQ(item.country, loaded ? "FR" : c.country);
    EXPECT_DOUBLE_EQ(item.revenue, loaded ? 0.7 : c.revenue);
}

// Readable keys have three, four or six parts: name_type_target, then an install limit after the
// name, then country and revenue at the end. In rev_2h_adshow_3_us_0.5 the limit is 2 * 3600 =
// 7200 seconds and us is stored as US. Units work in either case, so 3H gives 10800, and -1 gives
// 0, which means no limit. The huge day count times 86400 would not fit in 64 bits, and that row
// stays as loaded.
INSTANTIATE_TEST_SUITE_P(
    Keys, TrackKeys,
    ::testing::Values(KeyCase{"NameTypeTarget", "ad5_adshow_5", "adshow", 5, 0, "", 0},
                      KeyCase{"Days", "ad5_1d_adshow_5", "adshow", 5, 86400, "", 0},
                      KeyCase{"Hours", "g_3H_gameend_2", "gameend", 2, 10800, "", 0},
                      KeyCase{"MinutesTakenAsTheyStand", "g_30m_gameend_2", "gameend", 2, 30, "", 0},
                      KeyCase{"NoLimit", "g_-1_gameend_2", "gameend", 2, 0, "", 0},
                      KeyCase{"PerCountry", "rev_2h_adshow_3_us_0.5", "adshow", 3, 7200, "US", 0.5},
                      KeyCase{"TargetNotANumberGivesZero", "g_gameend_x", "gameend", 0, 0, "", 0},
                      KeyCase{"InstallWithoutUnit", "x_10_adshow_5", "loaded", 99, 0, "", 0},
                      KeyCase{"ZeroDays", "x_0d_adshow_5", "loaded", 99, 0, "", 0},
                      KeyCase{"HugeDays", "x_999999999999999999d_adshow_5", "loaded", 99, 0, "", 0},
                      KeyCase{"TargetZero", "x_adshow_0", "loaded", 99, 0, "", 0},
                      KeyCase{"TargetNegative", "x_adshow_-2", "loaded", 99, 0, "", 0},
                      KeyCase{"EmptyType", "x__5", "loaded", 99, 0, "", 0},
                      KeyCase{"EmptyCountry", "x_1d_adshow_5__0.5", "loaded", 99, 0, "", 0},
                      KeyCase{"RevenueNotANumber", "x_1d_adshow_5_us_high", "loaded", 99, 0, "", 0},
                      KeyCase{"FiveParts", "x_1d_adshow_5_us", "loaded", 99, 0, "", 0},
                      KeyCase{"OnePart", "x", "loaded", 99, 0, "", 0}),
    CaseName());

// The count must equal the target: 4 and 6 send nothing, and a count of 5 for another type sends
// nothing either. A row with default flags also sends one report, from source 512.
TEST_F(GameTrackPresenterTest, SentWhenTheFifthInterstitialIsShown) {
    Init({Row("ad5_adshow_5")});
    EXPECT_TRUE(Check("adshow", 4).empty());
    EXPECT_EQ(Check("adshow", 5), std::vector<std::string>{"ad5_adshow_5"});
    EXPECT_EQ(Reports(), std::vector<std::string>{"512:ad5_adshow_5"});
    EXPECT_TRUE(Check("adshow", 6).empty());
    EXPECT_TRUE(Check("gameend", 5).empty());
}

// The limit is inclusive: with 1d, an age of 86400 seconds still sends and 86401 doesn't.
TEST_F(GameTrackPresenterTest, InstallLimitCountsWholeSecondsSinceInstall) {
    Init({Row("ad5_1d_adshow_5")});
    LivedForSeconds(86400);
    EXPECT_EQ(Check("adshow", 5), std::vector<std::string>{"ad5_1d_adshow_5"});
    // Set directly because LivedForSeconds takes whole seconds only. The age here is 86,400,999
    // ms.
    BaseMaster::Session.InstallTimeStamp = Now - 86400 * 1000 - 999;
    EXPECT_EQ(Check("adshow", 5).size(), 1u) << "86400.999 s truncates to 86400";
    LivedForSeconds(86401);
    EXPECT_TRUE(Check("adshow", 5).empty());
}

// The fallback depends on the country having no rows for the type, not on a missing target. DE has
// none and gets the US row for 3; GB has a row for 3, so a count of 4 finds nothing although the
// US has one.
TEST_F(GameTrackPresenterTest, PerCountryRowsFallBackToTheUsRows) {
    Init({Row("rev_2h_adshow_3_us_0.5"), Row("rev_2h_adshow_3_gb_0.7"), Row("rev_-1_adshow_4_us_0.9")});
    Country("DE");
    EXPECT_EQ(Check("adshow", 3), std::vector<std::string>{"rev_2h_adshow_3_us_0.5"});
    Country("GB");
    EXPECT_EQ(Check("adshow", 3), std::vector<std::string>{"rev_2h_adshow_3_gb_0.7"});
    EXPECT_TRUE(Check("adshow", 4).empty()) << "a country with rows has only its own";
    // The host's code matches in lower case too.
    Country("gb");
    EXPECT_EQ(Check("adshow", 3), std::vector<std::string>{"rev_2h_adshow_3_gb_0.7"});
    Country("US");
    // One second past the 2h limit of 7200: the row for 3 stops, while the -1 row for 4 goes on.
    LivedForSeconds(7201);
    EXPECT_TRUE(Check("adshow", 3).empty());
    EXPECT_EQ(Check("adshow", 4), std::vector<std::string>{"rev_-1_adshow_4_us_0.9"});
}

// DE has no rows of its own and there are no US rows to fall back on; the GB row must not stand in
// for them.
TEST_F(GameTrackPresenterTest, PerCountryTypeWithoutUsRowsSendsNothingElsewhere) {
    Init({Row("rev_2h_adshow_3_gb_0.5")});
    Country("DE");
    EXPECT_TRUE(Check("adshow", 3).empty());
}

// The 10 has no unit, so the key is not read and the row is indexed under its loaded type and
// target, gameend at 7. The key is still the name that gets sent.
TEST_F(GameTrackPresenterTest, KeyWithoutUnitKeepsTheLoadedValues) {
    Init({Row("x_10_adshow_5", "gameend", 7)});
    EXPECT_TRUE(Check("adshow", 5).empty());
    EXPECT_EQ(Check("gameend", 7), std::vector<std::string>{"x_10_adshow_5"});
}

// Two rows with the same key count as one, while a different key with the same type and target is
// sent as well, in table order.
TEST_F(GameTrackPresenterTest, DuplicateRowsAreIndexedOnce) {
    Init({Row("ad5_adshow_5"), Row("ad5_adshow_5"), Row("other_adshow_5")});
    EXPECT_EQ(Check("adshow", 5), (std::vector<std::string>{"ad5_adshow_5", "other_adshow_5"}));
}

// The keys in table order, the one key the warning must name, and the milestones sent for adshow
// at 5 with the country set to US.
struct MixCase {
    const char* name;
    std::vector<const char*> keys;
    const char* skipped;
    std::vector<std::string> sentAt5;
};

class MixedRows : public GameTrackPresenterTest, public ::testing::WithParamInterface<MixCase> {};

// The first row of a type decides whether that type is per country or plain, and later rows of the
// other kind are skipped. Rows of the same kind after a skipped one still count, as b_adshow_5
// shows.
TEST_P(MixedRows, OfOneTypeAreSkippedWithALogLineTheRestIndex) {
    std::vector<GameTrackConfig_Item> rows;
    for (const char* key : GetParam().keys) rows.push_back(Row(key));
    Init(rows);
    const auto warnings = log.Of(platform::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(GetParam().skipped), std::string::npos) << warnings[0];
    // With US set, the per-country row would be sent if it had been indexed, so its absence in the
    // plain-first case proves that it was skipped.
    Country("US");
    EXPECT_EQ(Check("adshow", 5), GetParam().sentAt5);
    EXPECT_EQ(Check("gameend", 5), std::vector<std::string>{"g_gameend_5"}) << "other types index as usual";
}

INSTANTIATE_TEST_SUITE_P(Orders, MixedRows,
                         ::testing::Values(MixCase{"PlainFirst",
                                                   {"ad5_adshow_5", "rev_-1_adshow_5_us_0.5", "g_gameend_5",
                                                    "b_adshow_5"},
                                                   "rev_-1_adshow_5_us_0.5",
                                                   {"ad5_adshow_5", "b_adshow_5"}},
                                           MixCase{"PerCountryFirst",
                                                   {"rev_-1_adshow_5_us_0.5", "ad5_adshow_5", "g_gameend_5"},
                                                   "ad5_adshow_5",
                                                   {"rev_-1_adshow_5_us_0.5"}}),
                         CaseName());

// The flags choose the reports only; both rows still send their attribution event. Source 512 is
// on unless a row turns it off, 513 has to be turned on, and a row with both sends 513 first.
TEST_F(GameTrackPresenterTest, ReportsFollowTheRowsFlags) {
    GameTrackConfig_Item both = Row("both_gameend_3");
    both.isTrack513 = 1;
    GameTrackConfig_Item none = Row("none_gameend_3");
    none.isTrack512 = 0;
    Init({both, none});
    EXPECT_EQ(Check("gameend", 3), (std::vector<std::string>{"both_gameend_3", "none_gameend_3"}));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"513:both_gameend_3", "512:both_gameend_3"}));
}

// Walks the counter from below zero to past the last target. The adshow row has target 1, so it
// would show up at count 1 if types were mixed.
TEST_F(GameTrackPresenterTest, CountersFireEachMilestoneOnceAtItsTarget) {
    Init({Row("g5_gameend_5"), Row("g20_gameend_20"), Row("a1_adshow_1")});
    std::vector<std::string> sent;
    for (int count = -1; count <= 30; ++count)
        for (const auto& name : Check("gameend", count)) sent.push_back(name + "@" + std::to_string(count));
    EXPECT_EQ(sent, (std::vector<std::string>{"g5_gameend_5@5", "g20_gameend_20@20"}));
}

TEST_F(GameTrackPresenterTest, NoTableOrAnEmptyOneSendsNothing) {
    presenter.Init(std::nullopt);
    EXPECT_TRUE(Check("adshow", 5).empty());
    Init({});
    EXPECT_TRUE(Check("adshow", 5).empty());
    // Covers the last check alone, since each check clears the list first. With no rows, the
    // bridge is not called at all.
    EXPECT_TRUE(bridge.calls.empty());
}

// Check() returns ordinary attribution events, so its empty results show that the other path has
// replaced them. A row with revenue goes out as a revenue event with token and amount, a plain row
// with the token alone. Source reports don't depend on the host's keys: q_gameend_2 has none and
// is still reported.
TEST_F(GameTrackPresenterTest, AlternativePathUsesTheHostsKeysInsteadOfAttribution) {
    presenter.isAltAttribution = true;
    bridge.stringsByText[{MobileConst::GetJsonConfigStringValue(), "rev_-1_adshow_2_us_0.5"}] = "alt_rev";
    bridge.stringsByText[{MobileConst::GetJsonConfigStringValue(), "p_gameend_2"}] = "alt_plain";
    Init({Row("rev_-1_adshow_2_us_0.5"), Row("p_gameend_2"), Row("q_gameend_2")});
    Country("US");
    EXPECT_TRUE(Check("adshow", 2).empty());
    const auto revenue = bridge.Texts("Set", MobileConst::ReportAltAttributionRevenueEvent());
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(platform::Json::parse(revenue[0]).dump(), R"({"token":"alt_rev","revenue":0.5})");
    EXPECT_TRUE(Check("gameend", 2).empty());
    const auto plain = bridge.Texts("Set", MobileConst::ReportAltAttributionEvent());
    ASSERT_EQ(plain.size(), 1u) << "a row without a key of its own sends no attribution event";
    EXPECT_EQ(platform::Json::parse(plain[0]).dump(), R"({"token":"alt_plain"})");
    EXPECT_EQ(Reports(), (std::vector<std::string>{"512:p_gameend_2", "512:q_gameend_2"}));
}

// Runs the real table through the same index. DE gets the US row and JP its own. Past one day
// game3_1d_gameend_3 stops, while game5_gameend_5, which has no limit, is still sent.
TEST_F(GameTrackPresenterTest, ShippedTableIndexesBothTypes) {
    Init(LoadShippedTable<GameTrackConfig>("track_core_config").trackList);
    EXPECT_EQ(log.Count(platform::LogType::Warning), 0u) << "no row skipped";
    Country("DE");
    EXPECT_EQ(Check("adshow", 5), std::vector<std::string>{"ad5_1d_adshow_5_us_0.05"});
    Country("JP");
    EXPECT_EQ(Check("adshow", 20), std::vector<std::string>{"ad20_-1_adshow_20_jp_0.3"});
    EXPECT_EQ(Check("gameend", 3), std::vector<std::string>{"game3_1d_gameend_3"});
    EXPECT_EQ(Check("gameend", 20), std::vector<std::string>{"game20_gameend_20"});
    LivedForSeconds(86401);
    EXPECT_TRUE(Check("gameend", 3).empty());
    EXPECT_EQ(Check("gameend", 5), std::vector<std::string>{"game5_gameend_5"});
}

}  // namespace
