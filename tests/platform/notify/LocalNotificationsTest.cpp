/*
 * Runs the notification service against a set wall clock, a temporary data directory and, where
 * needed, a notification server for the test. Initialize takes over the schedule file, Schedule
 * and the cancel calls change the list, and the tests step frames before they look at the file or
 * the server. The service is one shared instance, so ResetForTests plays the end of the program
 * when a test needs a second start. Times are kept as absolute milliseconds, while delays are
 * given in seconds.
 */
#include "platform/notify/LocalNotifications.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/engine/App.h"
#include "platform/engine/FileIO.h"
#include "platform/engine/WallClock.h"
#include "platform/json/JsonRecord.h"
#include "support/LogCapture.h"
#include "support/NotificationServer.h"
#include "support/StepFrames.h"
#include "support/TempDataDir.h"

using platform::WallClock;
using platform::notify::LocalNotifications;
using platform::notify::Notification;
using platform::notify::PermissionStatus;
using platform::notify::ScheduledNotification;

namespace {

constexpr int64_t kStart = 1'798'000'000'000;  // the wall clock's start in every test

// The schedule file as the service writes it.
struct ScheduleFile {
    std::vector<ScheduledNotification> notifications;
    template <class V>
    void Fields(V& v) {
        v("notifications", notifications);
    }
};

// The service on a data directory of its own, a fixed wall clock and frames of exactly 1/60 s.
class LocalNotificationsTest : public ::testing::Test {
protected:
    // The clock moves on with the frames, so a test that compares exact due times sets it again
    // after waiting.
    void SetUp() override { WallClock::SetNow(kStart); }
    // Gives up the set time, so that it does not carry over into other tests.
    void TearDown() override { WallClock::SetNow(std::nullopt); }

    static LocalNotifications& Service() { return LocalNotifications::Instance(); }
    static void Initialize() { Service().Initialize({"Noti11", "Notifications", "Main notifications"}); }
    // With a bus address to try, the answer may take some frames. The outcome of the wait is not
    // tested here: a request that never settles comes back as Pending, and the caller's comparison
    // fails.
    static PermissionStatus Permission() {
        const auto request = Service().RequestPermission();
        StepFramesUntil([&] { return request->Status() != PermissionStatus::Pending; });
        return request->Status();
    }

    std::filesystem::path File() const { return data.Path() / LocalNotifications::FileName; }
    std::vector<ScheduledNotification> FileSchedule() const {
        ScheduleFile file;
        const auto text = platform::ReadFile(File());
        // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot be used in
        // this function.
        EXPECT_TRUE(text && platform::JsonFromText(*text, file)) << "the schedule file does not read";
        return file.notifications;
    }
    void WriteFile(const std::vector<ScheduledNotification>& notifications) const {
        platform::Json list = platform::Json::array();
        for (const auto& n : notifications) list.push_back(platform::JsonWrite(n));
        // The text is laid out as ScheduleFile reads it. A failed ASSERT leaves only this helper,
        // not the test that called it.
        ASSERT_TRUE(platform::WriteFileAtomic(File(), platform::Json{{"notifications", list}}.dump()));
    }

    // A member of the fixture, so each test has its own directory and its own list of errors.
    TempDataDir data;
};

const Notification kDaily{"Klondike", "Come back for a game", "1002"};
const Notification kWeekly{"Klondike", "Saturday is for solitaire", "1001"};

}  // namespace

TEST_F(LocalNotificationsTest, WithoutASessionBusPermissionIsDeniedAndTheScheduleIsStillKept) {
    Initialize();
    EXPECT_EQ(Service().RequestPermission()->Status(), PermissionStatus::Denied) << "at once, with no bus to ask";

    // Set again so that the due times below count from exactly kStart.
    WallClock::SetNow(kStart);
    Service().Schedule(kDaily, 3600);
    Service().Schedule(kWeekly, 86400);
    StepFrames();
    const std::vector<std::pair<Notification, int64_t>> expected{{kDaily, kStart + 3'600'000},
                                                                 {kWeekly, kStart + 86'400'000}};
    // The list in memory and the one in the file must agree in content, due time and order.
    for (const auto& schedule : {Service().Pending(), FileSchedule()}) {
        // Guards the indexing below; with an EXPECT a short list would be read past its end.
        ASSERT_EQ(schedule.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(schedule[i].Content, expected[i].first);
            EXPECT_EQ(schedule[i].DueUtcMs, expected[i].second);
        }
    }

    // Nothing is shown without a server, and the schedule still runs its course.
    Service().CancelAllDelivered();
    Service().CancelAllScheduled();
    StepFrames();
    EXPECT_TRUE(Service().Pending().empty());
    EXPECT_TRUE(FileSchedule().empty());
    // Having no bus is a normal state and must not be logged as an error.
    EXPECT_TRUE(data.errors.empty());
}

TEST_F(LocalNotificationsTest, TheScheduleSurvivesARestartAndTheNextStartReplacesIt) {
    Initialize();
    Service().Schedule(kDaily, 600);
    Service().Schedule(kWeekly, 7200);
    StepFrames();
    // Kept from before the restart, to compare the due time afterwards.
    const auto firstRun = Service().Pending();

    // The program ends and starts again half an hour later.
    Service().ResetForTests();
    // 1'800'000 ms is 1800 s. The daily one was due after 600 s and has passed; the weekly one,
    // due after 7200 s, is still 5400 s away.
    WallClock::SetNow(kStart + 1'800'000);
    Initialize();
    ASSERT_EQ(Service().Pending().size(), 1u) << "the one due while the program was closed is dropped";
    EXPECT_EQ(Service().Pending()[0].Content, kWeekly);
    // The due time is stored as a point in time, so a restart must not push it back.
    EXPECT_EQ(Service().Pending()[0].DueUtcMs, firstRun[1].DueUtcMs);

    // The start cancels everything and schedules anew.
    Service().CancelAllScheduled();
    Service().Schedule(kDaily, 60);
    StepFrames();
    const auto kept = FileSchedule();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].Content, kDaily);
    // The new delay counts from the second start, not from the first.
    EXPECT_EQ(kept[0].DueUtcMs, kStart + 1'800'000 + 60'000);
}

TEST_F(LocalNotificationsTest, OverdueEntriesFoundAtStartAreDroppedUnshownWithOneLine) {
    // An entry due at exactly the start time counts as overdue, like the one a millisecond
    // earlier. That makes the 2 in the log line and leaves the one due in 5000 ms.
    WriteFile({{kDaily, kStart - 1}, {kWeekly, kStart + 5000}, {kDaily, kStart}});
    // Must exist before Initialize, which writes the line.
    LogCapture log;
    Initialize();
    ASSERT_EQ(Service().Pending().size(), 1u);
    EXPECT_EQ(Service().Pending()[0].Content, kWeekly);
    const auto lines = log.Of(platform::LogType::Log);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Notifications: 2 fell due while the program was closed; dropped"),
              1);
    StepFrames();
    EXPECT_EQ(FileSchedule().size(), 1u) << "the file no longer holds them";
}

TEST_F(LocalNotificationsTest, AScheduleFileThatDoesNotReadIsKeptAsideAndTheStartGoesOnEmpty) {
    // The first text fails in the parser; the second is good JSON but has a word where the due
    // time belongs. Both must end the same way.
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "{\"notifications\": ["},
        {"a wrong type", R"({"notifications":[{"content":{"title":"t","text":"x","data":"1"},"due":"soon"}]})"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(platform::WriteFileAtomic(File(), text));
        LogCapture log;
        Initialize();
        EXPECT_TRUE(Service().Pending().empty());
        EXPECT_EQ(log.Count(platform::LogType::Warning), 1u);
        EXPECT_TRUE(std::filesystem::exists(data.Path() / (std::string(LocalNotifications::FileName) + ".broken")));
        // The service must remain usable: a new schedule gets a readable file of its own.
        Service().Schedule(kDaily, 60);
        StepFrames();
        EXPECT_EQ(FileSchedule().size(), 1u);
        // Clears the service and the .broken file, so the next case cannot pass on what this one
        // left.
        Service().ResetForTests();
        std::filesystem::remove(data.Path() / (std::string(LocalNotifications::FileName) + ".broken"));
    }
}

TEST_F(LocalNotificationsTest, CallsBeforeInitializeAreRefusedWithAnError) {
    Service().Schedule(kDaily, 60);
    Service().CancelAllScheduled();
    // Even when refused, the call returns a request object, already settled as Denied.
    EXPECT_EQ(Service().RequestPermission()->Status(), PermissionStatus::Denied);
    StepFrames();
    EXPECT_TRUE(Service().Pending().empty());
    EXPECT_FALSE(std::filesystem::exists(File()));
    // One error for each refused call, in the order of the calls.
    EXPECT_EQ(data.errors, (std::vector<std::string>{"Notifications: Schedule before Initialize",
                                                     "Notifications: CancelAllScheduled before Initialize",
                                                     "Notifications: RequestPermission before Initialize"}));
}

TEST_F(LocalNotificationsTest, PermissionIsGrantedOnlyWhenANotificationServerAnswers) {
    // Unlike in the test without a bus, there is an address to try here, so the answer is awaited
    // through Permission().
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (data.Path() / "no-bus").string()).c_str(), 1);
    Initialize();
    EXPECT_EQ(Permission(), PermissionStatus::Denied) << "a bus address nobody listens on";
    Service().ResetForTests();
    // The dead address must not stay set for the servers started below.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    {
        // Reaching a bus is not enough: without a notification service on it the answer is still
        // Denied. The block ends this server before the full one starts.
        NotificationServer busOnly(false);
        ASSERT_TRUE(busOnly.Up());
        Initialize();
        EXPECT_EQ(Permission(), PermissionStatus::Denied);
        Service().ResetForTests();
    }
    NotificationServer server;
    ASSERT_TRUE(server.Up());
    Initialize();
    EXPECT_EQ(Permission(), PermissionStatus::Granted);
}

TEST_F(LocalNotificationsTest, ADueNotificationIsShownByTheServerAndItsClickIsReported) {
    NotificationServer server;
    ASSERT_TRUE(server.Up());
    Initialize();
    ASSERT_EQ(Permission(), PermissionStatus::Granted);
    // The permission check took frames of its own: the wall clock starts from here.
    WallClock::SetNow(kStart);
    Service().Schedule(kDaily, 1);
    // 59 frames of 1/60 s are about 0.983 s, just short of the delay. Two more make 61 frames,
    // safely past one second even with rounding.
    StepFrames(59);
    EXPECT_EQ(Service().Pending().size(), 1u) << "not due before a second has passed";
    StepFrames(2);
    EXPECT_TRUE(Service().Pending().empty());
    // The entry leaves the schedule first; the server may receive the message some frames later.
    ASSERT_TRUE(StepFramesUntil([&] { return !server.Notifications().empty(); }));

    const auto shown = server.Notifications();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].summary, kDaily.Title);
    EXPECT_EQ(shown[0].body, kDaily.Text);
    EXPECT_EQ(shown[0].appName, platform::App::Instance().ProductName());
    // Actions are a flat list of key and label pairs, and "default" is the key for a click on the
    // notification itself.
    EXPECT_EQ(shown[0].actions, (std::vector<std::string>{"default", "Open"}));
    // Urgency 1 is normal and 0 is low. The server reports hints as text with their type.
    EXPECT_EQ(shown[0].hints.at("urgency"), "byte 0x01");
    EXPECT_EQ(shown[0].hints.at("sound-name"), "'message-new-instant'");
    EXPECT_TRUE(FileSchedule().empty()) << "a shown notification leaves the schedule";

    EXPECT_FALSE(Service().LastRespondedNotification());
    server.Click(shown[0].id + 100);  // not ours
    server.Click(shown[0].id);
    ASSERT_TRUE(StepFramesUntil([&] { return Service().LastRespondedNotification().has_value(); }));
    // The click names only an id, and the service must find the notification that belongs to it.
    EXPECT_EQ(Service().LastRespondedNotification(), kDaily);

    Service().CancelAllDelivered();
    ASSERT_TRUE(StepFramesUntil([&] { return !server.Closed().empty(); }));
    // Only the id that was shown is closed, and just once.
    EXPECT_EQ(server.Closed(), (std::vector<uint32_t>{shown[0].id}));
}

TEST_F(LocalNotificationsTest, AChannelWithoutAlertOrSoundAsksForLowUrgencyAndSilence) {
    NotificationServer server;
    ASSERT_TRUE(server.Up());
    Service().Initialize({"quiet", "Quiet", "No sound", false, false, false, false});
    // A delay of 0 is due at once. No permission was requested in this test, so showing does not
    // depend on having asked.
    Service().Schedule(kDaily, 0);
    StepFrames();
    ASSERT_TRUE(StepFramesUntil([&] { return !server.Notifications().empty(); }));
    const auto hints = server.Notifications()[0].hints;
    EXPECT_EQ(hints.at("urgency"), "byte 0x00");
    // A silent channel sends suppress-sound in place of sound-name, not both.
    EXPECT_EQ(hints.at("suppress-sound"), "true");
    EXPECT_FALSE(hints.contains("sound-name"));
}

TEST_F(LocalNotificationsTest, TextsThatAreNotUtf8AreShownWithReplacementCharacters) {
    NotificationServer server;
    ASSERT_TRUE(server.Up());
    Initialize();
    // D-Bus strings must be valid UTF-8, so the bad byte has to be replaced before the text is
    // sent. It arrives as U+FFFD, with the text around it intact.
    Service().Schedule({"Klondike", "bad \xff byte", "1"}, 0);
    StepFrames();
    ASSERT_TRUE(StepFramesUntil([&] { return !server.Notifications().empty(); }));
    EXPECT_EQ(server.Notifications()[0].body, "bad \xEF\xBF\xBD byte");
}
