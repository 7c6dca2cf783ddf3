/*
 * Runs the push scheduler against a fixed clock and time zone, item tables written as test
 * bundles, and a bridge that records the events sent to the host. A typical test loads the tables,
 * lets Init run to its end, sets the local time and refreshes, then compares the pending
 * notifications, the logged errors and the reported events with exact lists. The managers are
 * singletons, so the fixture points them at its own player and loader, and tests that schedule
 * repeatedly reset the notifications in between. The later tests add a notification server to
 * follow permission, display, click and closing, and restart the service to read its schedule file
 * back.
 */
#include "services/push/PushManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <thread>

#include "core/config/ConfigManager.h"
#include "core/data/GameDataManager.h"
#include "core/lang/LanguageMgr.h"
#include "core/res/ResManager.h"
#include "core/res/StreamingFixture.h"
#include "platform/engine/App.h"
#include "platform/engine/FileIO.h"
#include "platform/engine/Random.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WallClock.h"
#include "platform/json/JsonRecord.h"
#include "platform/notify/LocalNotifications.h"
#include "support/NotificationServer.h"
#include "support/RecordingBridge.h"
#include "support/StepFrames.h"
#include "support/TempDataDir.h"
#include "support/TimeZone.h"
#include "core/assets/AssetAddresses.h"

using platform::WallClock;
using platform::notify::LocalNotifications;
using SDK::Push::PushManager;
// An event as the host receives it: name, eb_key1, eb_key2.
struct Event {
    // An absent key stays nullopt and so differs from a key sent with an empty value. The
    // defaulted comparison covers the three fields, which lets whole event lists be checked for
    // content and order at once.
    std::string name;
    std::optional<std::string> value1, value2;
    bool operator==(const Event&) const = default;
};

namespace {

// Central European time, with its change to summer time on the last Sunday of March.
constexpr const char* kZone = "CET-1CEST,M3.5.0,M10.5.0/3";

// "push_score" takes the product name as {0}, twice, and the total score as {1}. There is
// deliberately no entry for "push_missing": one schedule case needs a body key that has no text.
const std::string kLanguage = R"([
    {"textKey":"languageName","en":"English"},
    {"textKey":"push_weekly","en":"Saturday solitaire"},
    {"textKey":"push_daily","en":"A new deal"},
    {"textKey":"push_score","en":"{0}: {1} points. Play {0}!"}
])";

// The arguments are pasted into the JSON unescaped, so a quote or a backslash in one of them would
// break the table.
std::string Item(int id, const std::string& bodyKey, const std::string& pushTime) {
    return R"({"id":)" + std::to_string(id) + R"(,"titleKey":"","bodyKey":")" + bodyKey + R"(","pushTime":")" +
           pushTime + R"("})";
}

// The comma goes in front of an item once the list has content, so no trailing comma arises; an
// empty vector gives {"pushList":[]}, which still parses as a table.
std::string Table(const std::vector<std::string>& items) {
    std::string list;
    for (const auto& item : items) list += (list.empty() ? "" : ",") + item;
    return R"({"pushList":[)" + list + "]}";
}

// The weekly item and a daily pool of two with the same time.
std::string PoolAt(const std::string& dailyTime) {
    // Both daily items share one body key, so the expected text is the same whichever of them the
    // random draw picks; just the id in Data can differ, 1002 or 1003.
    return Table(
        {Item(1001, "push_weekly", "16:30"), Item(1002, "push_daily", dailyTime), Item(1003, "push_daily", dailyTime)});
}

// "YYYY-MM-DD HH:MM:SS" of local time.
std::string LocalText(int64_t utcMs) {
    const platform::LocalTime t = WallClock::ToLocal(utcMs);
    // The text is 19 characters and a terminator for four-digit years, so 32 bytes leave room.
    // Daily cuts the first ten characters off as the date and depends on this layout.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.Year, t.Month, t.Day, t.Hour, t.Minute,
                  t.Second);
    return text;
}

// `count` days from `first` ("YYYY-MM-DD"), each at `time` with `text`.
std::vector<std::string> Daily(const std::string& first, int count, const std::string& time, const std::string& text) {
    std::vector<std::string> lines;
    // Counting starts at noon because the steps are a fixed 24 hours. Over a change to summer time
    // the clock reading shifts by an hour, for example from 12:00 on 27 March 2027 to 13:00 on the
    // 28th, but the date still advances by one. Started at 23:30, the same step would skip a date.
    // The hour is then thrown away and replaced by `time`.
    const int64_t start = *WallClock::ParseIso8601(first + "T12:00:00");
    for (int day = 0; day < count; ++day)
        lines.push_back(LocalText(start + int64_t{day} * 86'400'000).substr(0, 10) + " " + time + " " + text);
    return lines;
}

// The first list is taken by value and extended, so the order is a's lines followed by b's. The
// expectations rely on it: daily notifications first, then the noon one, then the weekly one.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The schedule file as the notification service writes it.
struct ScheduleFile {
    std::vector<platform::notify::ScheduledNotification> notifications;
    template <class V>
    void Fields(V& v) {
        // The name must match the key in the file, since the JSON reader fills the vector through
        // this method.
        v("notifications", notifications);
    }
};

class PushManagerTest : public StreamingFixture {
protected:
    // The base fixture is set up first, and the loader is replaced after it. Check comes before
    // the two draw records are used through their pointers. Their scores add up to the 1200 points
    // that the "push_score" body shows, and the fixed seed makes the random picks repeat from run
    // to run.
    void SetUp() override {
        StreamingFixture::SetUp();
        ResManager::Instance()._loader = std::make_shared<AssetLoader>();
        player.Check();
        player.Draw1->TotalScore = 700;
        player.Draw3->TotalScore = 500;
        GameDataManager::Instance().Init(player);
        platform::Random::SetSeed(17);
    }
    // The clock is released and the data manager's pointer cleared while `player` still exists;
    // the member is destroyed after TearDown, and the singleton would otherwise keep pointing at
    // it.
    void TearDown() override {
        WallClock::SetNow(std::nullopt);
        GameDataManager::Instance()._data = nullptr;
        StreamingFixture::TearDown();
    }

    // The tables the loading sequence reads: the notification table (none: left out) and the language.
    void LoadTables(const std::optional<std::string>& notifications) {
        // Both tables go into one bundle, the one the language table's address names. With no
        // notification table the bundle holds just the language asset, which is how the test
        // without a table gets its input.
        std::vector<AssetBundle::Asset> assets{{"language_config", "text", kLanguage}};
        if (notifications) assets.push_back({"notification_config", "text", *notifications});
        WriteBundle(Gen::AssetAddresses::Config_Config_language_config.BundleName, assets);
        // The resets come after the bundle is written and before Init, so a second call within one
        // test reads the new table instead of what the singletons hold from the previous one. The
        // language dictionary is handed over last, because it comes out of the loaded
        // configuration.
        ResManager::Instance().ResetForTests();
        ResManager::Instance()._loader = std::make_shared<AssetLoader>();
        ConfigManager::Instance().ResetForTests();
        RunToEnd(ConfigManager::Instance().Init());
        LanguageMgr::Instance().InitConfigDict(ConfigManager::Instance().LanguageConfigDict());
    }

    static void RunToEnd(platform::Routine routine) {
        auto& routines = platform::Routines::Instance();
        routines.Start(std::move(routine));
        // The wait ends when no routine at all is left, so another one still running would hold it
        // up. A failed ASSERT leaves just this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(StepFramesUntil([&] { return routines.Count() == 0; }));
    }
    static void StartAt(const char* localTime) { WallClock::SetNow(WallClock::ParseIso8601(localTime)); }

    // Init (loading step 2) and then, at `localTime`, the refresh (step 7).
    void Start(const char* localTime) {
        // Init runs before the clock is set, and the recorded calls are cleared after it. Without
        // a notification server Init reports a denied permission, and that event would otherwise
        // stand in front of those of the refresh and spoil the comparison with the schedule.
        RunToEnd(PushManager::Instance().Init());
        StartAt(localTime);
        bridge.calls.clear();
        PushManager::Instance().RefreshNotification();
    }

    // The schedule, in the order made: "YYYY-MM-DD HH:MM:SS text".
    static std::vector<std::string> Schedule() {
        std::vector<std::string> lines;
        for (const auto& n : LocalNotifications::Instance().Pending())
            lines.push_back(LocalText(n.DueUtcMs) + " " + n.Content.Text);
        return lines;
    }
    // Each notification's title is the product name, and "push_successful" went with each, in order.
    void ExpectEventsMatchTheSchedule() const {
        // Data carries the item's id as text, for example "1001", and is expected as eb_key1; the
        // body is expected as eb_key2. Comparing whole lists also catches an event too many or one
        // out of order.
        const auto& pending = LocalNotifications::Instance().Pending();
        std::vector<Event> expected;
        for (const auto& n : pending) {
            EXPECT_EQ(n.Content.Title, platform::App::Instance().ProductName());
            expected.push_back({"push_successful", n.Content.Data, n.Content.Text});
        }
        EXPECT_EQ(Events(), expected);
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        // Other log types are skipped, so an expected list names just the error lines, in the
        // order they were logged.
        for (const auto& line : logs)
            if (line.type == platform::LogType::Error) errors.push_back(line.text);
        return errors;
    }

    // Members are built before SetUp runs, so the zone is in force for the local times the tests
    // read, and as the first of these members it is restored after the ones below it are gone.
    ScopedTimeZone zone{kZone};
    TempDataDir data;
    PlayerSaveData player;
    RecordingBridge& bridge = RecordingBridge::Install();
    // The Events() sent to the host so far: name, eb_key1, eb_key2.
    std::vector<Event> Events() const {
        std::vector<Event> sent;
        for (const auto& text : bridge.Reports()) {
            const auto report = platform::Json::parse(text);
            auto value = [&](const char* key) -> std::optional<std::string> {
                if (!report.contains(key)) return std::nullopt;
                return report[key].get<std::string>();
            };
            sent.push_back({report["eventName"].get<std::string>(), value("eb_key1"), value("eb_key2")});
        }
        return sent;
    }
};

}  // namespace

// Walks through a table of start times and item tables. The daily window covers 14 days counted
// from today, and a time already past today drops out: a start at 19:00 with 18:00 items leaves
// 13, a start at 08:00 leaves 14. The noon notification falls on the day after the start, and the
// weekly one on the next Saturday at 16:30 still ahead. An unreadable time is logged 14 times,
// once for each day, while the noon notification has a time of its own and survives.
TEST_F(PushManagerTest, TheScheduleOfEachEdgeCase) {
    struct Case {
        const char* name;
        const char* start;  // local time
        std::string table;
        std::vector<std::string> schedule;
        std::vector<std::string> errors;
    };
    const std::string weekly = "16:30:00 Saturday solitaire";
    const Case cases[] = {
        {"started at 19:00 with every pool time 18:00: 13 daily from tomorrow, noon, Saturday",
         "2026-12-23T19:00:00",
         PoolAt("18:00"),
         Join(Daily("2026-12-24", 13, "18:00:00", "A new deal"),
              {"2026-12-24 12:00:00 A new deal", "2026-12-26 " + weekly}),
         {}},
        {"started on a Saturday at 17:00: the Saturday a week later",
         "2026-12-26T17:00:00",
         PoolAt("18:00"),
         Join(Daily("2026-12-26", 14, "18:00:00", "A new deal"),
              {"2026-12-27 12:00:00 A new deal", "2027-01-02 " + weekly}),
         {}},
        {"started on a Saturday at 16:00: the same afternoon",
         "2026-12-26T16:00:00",
         PoolAt("18:00"),
         Join(Daily("2026-12-26", 14, "18:00:00", "A new deal"),
              {"2026-12-27 12:00:00 A new deal", "2026-12-26 " + weekly}),
         {}},
        {"a full-width colon: 9：05 is 09:05, today's still ahead",
         "2026-12-23T08:00:00",
         PoolAt("9：05"),
         Join(Daily("2026-12-23", 14, "09:05:00", "A new deal"),
              {"2026-12-24 12:00:00 A new deal", "2026-12-26 " + weekly}),
         {}},
        {"seconds: 9:05:30",
         "2026-12-23T10:00:00",
         PoolAt("9:05:30"),
         Join(Daily("2026-12-24", 13, "09:05:30", "A new deal"),
              {"2026-12-24 12:00:00 A new deal", "2026-12-26 " + weekly}),
         {}},
        {"a bare 9: the second parsing error each day, and no daily one",
         "2026-12-23T08:00:00",
         PoolAt("9"),
         {"2026-12-24 12:00:00 A new deal", "2026-12-26 " + weekly},
         std::vector<std::string>(14, "推送时间解析错误2: 9")},
        {"hours that are no number: the first parsing error",
         "2026-12-23T08:00:00",
         Table({Item(1001, "push_weekly", "16:30"), Item(1002, "push_daily", "nine:05")}),
         {"2026-12-24 12:00:00 A new deal", "2026-12-26 " + weekly},
         std::vector<std::string>(14, "推送时间解析错误1: nine:05")},
        {"across the change to summer time the daily ones stay at 18:00",
         "2027-03-26T19:00:00",
         PoolAt("18:00"),
         Join(Daily("2027-03-27", 13, "18:00:00", "A new deal"),
              {"2027-03-27 12:00:00 A new deal", "2027-03-27 " + weekly}),
         {}},
        {"started on the day summer time begins",
         "2027-03-28T08:00:00",
         PoolAt("18:00"),
         Join(Daily("2027-03-28", 14, "18:00:00", "A new deal"),
              {"2027-03-29 12:00:00 A new deal", "2027-04-03 " + weekly}),
         {}},
        {"a body without text: logged, and that notification is left out",
         "2026-12-23T19:00:00",
         Table({Item(1001, "push_missing", "16:30"), Item(1002, "push_daily", "18:00")}),
         Join(Daily("2026-12-24", 13, "18:00:00", "A new deal"), {"2026-12-24 12:00:00 A new deal"}),
         {"Push key not contains : push_missing"}},
        {"only the weekly item: no daily pool, one line, the weekly one still scheduled",
         "2026-12-23T19:00:00",
         Table({Item(1001, "push_weekly", "16:30")}),
         {"2026-12-26 " + weekly},
         {"notification_config holds only the weekly item: no daily notifications"}},
        {"no items at all: one line, nothing scheduled",
         "2026-12-23T19:00:00",
         Table(std::vector<std::string>{}),
         {},
         {"notification_config holds no items: no notifications are scheduled"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadTables(c.table);
        // Lines logged while the tables load are dropped, so the errors compared below come from
        // Init and the refresh.
        logs.clear();
        Start(c.start);
        EXPECT_EQ(Schedule(), c.schedule);
        EXPECT_EQ(Errors(), c.errors);
        ExpectEventsMatchTheSchedule();
        for (const auto& n : LocalNotifications::Instance().Pending()) {
            if (n.Content.Text == "A new deal") {
                EXPECT_TRUE(n.Content.Data == "1002" || n.Content.Data == "1003");
            }
        }
        // The next case starts with no pending notifications and no loaded configuration; the
        // fixture's own SetUp runs once for the whole table.
        LocalNotifications::Instance().ResetForTests();
        ConfigManager::Instance().ResetForTests();
    }
}

TEST_F(PushManagerTest, SaturdayAtFourIsThirtyMinutesAhead) {
    LoadTables(PoolAt("18:00"));
    Start("2026-12-26T16:00:00");
    const auto& pending = LocalNotifications::Instance().Pending();
    ASSERT_FALSE(pending.empty());
    // The weekly notification is made last, so back() is the one from item 1001. 16:00 to 16:30 is
    // 1,800,000 ms.
    EXPECT_EQ(pending.back().Content.Data, "1001");
    EXPECT_EQ(pending.back().DueUtcMs - WallClock::NowUtcMs(), 30 * 60 * 1000);
}

TEST_F(PushManagerTest, EachDayDrawsItsOwnItemFromThePool) {
    LoadTables(Table({Item(1001, "push_weekly", "16:30"), Item(1002, "push_daily", "18:00"),
                      Item(1003, "push_daily", "18:00"), Item(1004, "push_daily", "18:00")}));
    std::map<std::string, int> picks;
    for (int start = 0; start < 10; ++start) {
        Start("2026-12-23T08:00:00");
        // A start at 08:00 makes 14 daily, one noon and one weekly notification. Resetting after
        // each round keeps the counts from depending on what an earlier round left.
        for (const auto& n : LocalNotifications::Instance().Pending()) ++picks[n.Content.Data];
        LocalNotifications::Instance().ResetForTests();
    }
    // 10 starts of 14 daily and one noon notification from a pool of three, and 10 weekly ones.
    EXPECT_EQ(picks["1001"], 10);
    EXPECT_EQ(picks["1002"] + picks["1003"] + picks["1004"], 150);
    // 150 draws over three items average 50 each. The bound of 25 leaves room for chance but fails
    // if one item is hardly picked, as when a start draws once and reuses the result.
    for (const char* id : {"1002", "1003", "1004"}) EXPECT_GT(picks[id], 25) << id;
}

TEST_F(PushManagerTest, WithoutATableThereIsOneLineOfOursAndNothingScheduled) {
    LoadTables(std::nullopt);
    logs.clear();
    Start("2026-12-23T19:00:00");
    EXPECT_TRUE(Schedule().empty());
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"notification_config holds no items: no notifications are scheduled"}));
    EXPECT_TRUE(Events().empty());
}

TEST_F(PushManagerTest, BodiesGetTheProductNameAndTheTotalScore) {
    LoadTables(Table({Item(1001, "push_score", "16:30"), Item(1002, "push_daily", "18:00")}));
    const std::string name = platform::App::Instance().ProductName();
    // 700 points from one draw mode and 500 from the other make 1200, and {0} is replaced in both
    // places. A body without placeholders comes back unchanged.
    EXPECT_EQ(PushManager::GetPushBody("push_score"), name + ": 1200 points. Play " + name + "!");
    EXPECT_EQ(PushManager::GetPushBody("push_daily"), "A new deal");

    Start("2026-12-23T19:00:00");
    const auto& pending = LocalNotifications::Instance().Pending();
    ASSERT_FALSE(pending.empty());
    EXPECT_EQ(pending.back().Content.Text, name + ": 1200 points. Play " + name + "!");
    EXPECT_EQ(Events().back(), (Event{"push_successful", "1001", name + ": 1200 points. Play " + name + "!"}));
}

TEST_F(PushManagerTest, ParsePushTimeReadsTodaysTimesAndLogsWhatItCannot) {
    StartAt("2026-12-23T08:00:00");
    // The clock works in milliseconds and ParsePushTime in seconds, hence the division. "18:30:15"
    // is 66,615 seconds after this midnight.
    const int64_t midnight = *WallClock::ParseIso8601("2026-12-23T00:00:00") / 1000;
    struct Case {
        const char* text;
        int64_t result;  // 0 or seconds after midnight
        const char* error;
    };
    // Hours and minutes are required, seconds are not: an unreadable third part or a fourth part
    // leaves the seconds at zero without an error. A text with no colon gives error 2. Hours or
    // minutes that are no number, are missing or overflow, as 99999999999 does, give error 1.
    const Case cases[] = {
        {"09:05", 9 * 3600 + 5 * 60, nullptr},
        {"9：05", 9 * 3600 + 5 * 60, nullptr},
        {" 9 : 05 ", 9 * 3600 + 5 * 60, nullptr},
        {"18:30:15", 18 * 3600 + 30 * 60 + 15, nullptr},
        {"18:30:xx", 18 * 3600 + 30 * 60, nullptr},
        {"18:30:15:00", 18 * 3600 + 30 * 60, nullptr},
        {"9", 0, "推送时间解析错误2: 9"},
        {"", 0, "推送时间解析错误2: "},
        {"nine:05", 0, "推送时间解析错误1: nine:05"},
        {"9:", 0, "推送时间解析错误1: 9:"},
        {"99999999999:00", 0, "推送时间解析错误1: 99999999999:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        logs.clear();
        const int64_t result = PushManager::ParsePushTime(c.text);
        // A result of 0 marks a failure and is compared as it is; midnight is added to the other
        // rows only.
        EXPECT_EQ(result, c.result == 0 ? 0 : midnight + c.result);
        EXPECT_EQ(Errors(), c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
    }
}

TEST_F(PushManagerTest, ADenialIsReportedAndTheScheduleStillMade) {
    LoadTables(PoolAt("18:00"));
    // Init is called directly because Start would clear the very event checked here. With no
    // notification server the permission is refused, and the event carries a reason but no
    // eb_key2. The refresh still makes 13 daily, one noon and one weekly notification, 15 in all.
    RunToEnd(PushManager::Instance().Init());
    EXPECT_EQ(Events(), (std::vector<Event>{{"push_failed", "no_permissions", std::nullopt}}));
    bridge.calls.clear();
    StartAt("2026-12-23T19:00:00");
    PushManager::Instance().RefreshNotification();
    EXPECT_EQ(Schedule().size(), 15u);
    ExpectEventsMatchTheSchedule();
}

TEST_F(PushManagerTest, InitWaitsForThePermissionFrameByFrameAndEndsAFrameAfterIt) {
    NotificationServer server;
    ASSERT_TRUE(server.Up());
    LoadTables(PoolAt("18:00"));
    auto& routines = platform::Routines::Instance();
    routines.Start(PushManager::Instance().Init());
    // Right after the start the routine must still be waiting; a count of 0 would mean that Init
    // had finished within the call.
    EXPECT_EQ(routines.Count(), 1u) << "the check is made off the main thread";
    int frames = 0;
    ASSERT_TRUE(StepFramesUntil([&] {
        // Counts how often the condition is evaluated, so at least two evaluations show that Init
        // did not end at the first one.
        ++frames;
        return routines.Count() == 0;
    }));
    EXPECT_GE(frames, 2);
    EXPECT_TRUE(Events().empty()) << "granted: nothing to report";
}

TEST_F(PushManagerTest, TheNotificationThePlayerClickedIsReportedByTheNextInit) {
    NotificationServer server;
    ASSERT_TRUE(server.Up());
    LoadTables(PoolAt("18:00"));
    // A daily notification due a second after the refresh.
    Start("2026-12-23T17:59:59");
    // `first` is a copy, so its id can still be compared after the schedule has moved on and the
    // notification has been shown.
    const auto first = LocalNotifications::Instance().Pending().front();
    ASSERT_EQ(LocalText(first.DueUtcMs), "2026-12-23 18:00:00");
    StepFrames(61);
    ASSERT_TRUE(StepFramesUntil([&] { return !server.Notifications().empty(); }));
    const auto shown = server.Notifications().front();
    EXPECT_EQ(shown.summary, platform::App::Instance().ProductName());
    EXPECT_EQ(shown.body, "A new deal");
    server.Click(shown.id);
    // The click reaches the service some frames later. Init must not run before it has been
    // recorded, or there would be no response to report.
    ASSERT_TRUE(StepFramesUntil([] { return LocalNotifications::Instance().LastRespondedNotification().has_value(); }));

    bridge.calls.clear();
    RunToEnd(PushManager::Instance().Init());
    EXPECT_EQ(Events(), (std::vector<Event>{{"push_click_successful", first.Content.Data, "A new deal"}}));
    // The next refresh closes what was shown.
    PushManager::Instance().RefreshNotification();
    ASSERT_TRUE(StepFramesUntil([&] { return !server.Closed().empty(); }));
    EXPECT_EQ(server.Closed(), (std::vector<uint32_t>{shown.id}));
}

TEST_F(PushManagerTest, TheScheduleFileSurvivesARestartAndTheNextStartReplacesIt) {
    LoadTables(PoolAt("18:00"));
    Start("2026-12-23T19:00:00");
    StepFrames();
    // The file is looked for after a frame has been stepped, not straight after the refresh.
    const auto path = data.Path() / LocalNotifications::FileName;
    ASSERT_TRUE(std::filesystem::exists(path));

    // Two days later the game starts again: it finds the old schedule and replaces it.
    LocalNotifications::Instance().ResetForTests();
    StartAt("2026-12-25T19:00:00");
    LocalNotifications::Instance().Initialize({"Noti11", "Notifications", "Main notifications"});
    const size_t survived = LocalNotifications::Instance().Pending().size();
    // The first start left 15: daily ones from 24 December, the noon one on the 24th and the
    // weekly one on the 26th. By 19:00 on the 25th two daily ones and the noon one are past, which
    // leaves 12.
    EXPECT_EQ(survived, 15u - 2u - 1u) << "those due in the two days are dropped";
    LocalNotifications::Instance().ResetForTests();

    Start("2026-12-25T19:00:00");
    StepFrames();
    const auto expected = Join(Daily("2026-12-26", 13, "18:00:00", "A new deal"),
                               {"2026-12-26 12:00:00 A new deal", "2026-12-26 16:30:00 Saturday solitaire"});
    EXPECT_EQ(Schedule(), expected);
    ScheduleFile file;
    const auto text = platform::ReadFile(path);
    ASSERT_TRUE(text && platform::JsonFromText(*text, file));
    // The sizes are asserted first because the loop indexes both lists by the same i. The file has
    // to keep the order in which the schedule was made.
    ASSERT_EQ(file.notifications.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(LocalText(file.notifications[i].DueUtcMs) + " " + file.notifications[i].Content.Text, expected[i]);
}
