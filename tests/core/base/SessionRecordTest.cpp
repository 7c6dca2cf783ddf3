/*
 * Simulates program starts at chosen instants and time zones and checks what each one reports and
 * saves. A start fixes the clock, drops the record held in memory and calls CreateSessionInfo,
 * which reads the JSON text under session_record in the preferences, compares it with the present
 * day and version, and saves the updated record. The session therefore tells how things stood
 * before the start, while the record already holds the new state. Version parsing and ordering, on
 * which the new-version check rests, are tested as well.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "core/base/BaseMaster.h"
#include "core/session/SessionRecord.h"
#include "core/session/Version.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/WallClock.h"
#include "support/TimeZone.h"

using platform::Preferences;
using platform::WallClock;

namespace {

// Gives UTC milliseconds. The result is dereferenced unchecked, so the text must be valid ISO
// 8601.
int64_t At(const char* iso) { return *WallClock::ParseIso8601(iso); }

class SessionRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        // POSIX zone texts count hours west of Greenwich, so JST-9 is nine hours ahead of UTC and
        // EST5 five hours behind.
        SetTz("JST-9");
        token_ =
            platform::Log::AddListener([this](const std::string& text, const std::string&, platform::LogType type) {
                if (type == platform::LogType::Error) errors.push_back(text);
            });
    }
    void TearDown() override {
        // The listener captures this, so it must be gone before the fixture object is destroyed.
        platform::Log::RemoveListener(token_);
        // Ends the fixed time set by Launch, which would otherwise carry over into later tests.
        WallClock::SetNow(std::nullopt);
    }

    static void SetTz(const char* tz) { ScopedTimeZone::Set(tz); }

    // One start of the program at the given instant.
    static SessionInfo Launch(int64_t utcMs) {
        WallClock::SetNow(utcMs);
        // Drops only the record in memory. The preferences stay, so this start has to read back
        // what the previous one saved.
        SessionRecord::ResetForTests();
        BaseMaster::CreateSessionInfo();
        // Returned by value, so a test can keep an earlier session and compare it with a later
        // one.
        return BaseMaster::Session;
    }

    static std::string Stored() { return Preferences::Instance().GetString("session_record"); }

    std::vector<std::string> errors;

private:
    ScopedTimeZone zone_;
    int token_ = 0;
};

}  // namespace

TEST_F(SessionRecordTest, FirstStartIsANewUserNewDayAndNewVersion) {
    const int64_t now = At("2026-03-01T15:30:00Z");  // 00:30 on March 2 in Japan
    SessionInfo session = Launch(now);
    EXPECT_TRUE(session.IsNewUser);
    EXPECT_TRUE(session.IsNewDay);
    EXPECT_TRUE(session.IsNewVersion);
    // Days since 1970-01-01 by the local date; the UTC date, March 1, would give 20513.
    EXPECT_EQ(session.TodayID, 20514);  // 2026-03-02
    EXPECT_EQ(session.LivingDayCount, 1);
    EXPECT_EQ(session.LaunchTimestamp, now);
    EXPECT_EQ(session.InstallTimeStamp, now);
    EXPECT_EQ(session.Version, Version::Parse(BaseMaster::AppVersion));
    // The last-login fields describe the start before this one. There was none, so they are empty
    // here, although the record checked below already holds today's day and version.
    EXPECT_EQ(session.LastLoginVersion, Version{});
    EXPECT_EQ(session.LastLoginDay, 0);
    EXPECT_EQ(session.InstallVersion, Version{});
    // The text form of a UUID: 32 hex digits and 4 dashes, the first at index 8 and the last at
    // 23.
    ASSERT_EQ(session.UserId.size(), 36u);
    EXPECT_EQ(session.UserId[8], '-');
    EXPECT_EQ(session.UserId[23], '-');

    const platform::Json stored = platform::Json::parse(Stored());
    std::vector<std::string> members;
    for (const auto& [name, value] : stored.items()) members.push_back(name);
    // The names are compared in order, so moving a member in the saved text fails this test as
    // well as adding or dropping one.
    EXPECT_EQ(members, (std::vector<std::string>{"install_timestamp", "install_version", "last_login_day",
                                                 "last_login_version", "living_day_count", "uid", "conversion_data",
                                                 "attr_status", "media_source", "campaign", "attr_siteid", "adgroup_id",
                                                 "attr_ad", "adset_id", "attribution_id", "ab_experiment_data"}));
    EXPECT_EQ(stored["install_timestamp"], now);
    EXPECT_EQ(stored["last_login_day"], 20514);
    EXPECT_EQ(stored["last_login_version"], std::string(BaseMaster::AppVersion));
    EXPECT_EQ(stored["living_day_count"], 1);
    EXPECT_EQ(stored["uid"], session.UserId);
    // These two have no value yet and are saved as null instead of being left out.
    EXPECT_TRUE(stored["install_version"].is_null());
    EXPECT_TRUE(stored["ab_experiment_data"].is_null());
    EXPECT_NE(Stored().find("\n  \"install_version\": null"), std::string::npos) << "indented JSON";
    EXPECT_TRUE(errors.empty());
}

TEST_F(SessionRecordTest, ASecondStartTheSameDayChangesNothing) {
    const SessionInfo first = Launch(At("2026-03-01T15:30:00Z"));
    const std::string stored = Stored();
    const SessionInfo second = Launch(At("2026-03-02T14:59:00Z"));  // 23:59 the same day in Japan
    EXPECT_FALSE(second.IsNewUser);
    EXPECT_FALSE(second.IsNewDay);
    EXPECT_FALSE(second.IsNewVersion);
    EXPECT_EQ(second.UserId, first.UserId);
    EXPECT_EQ(second.InstallTimeStamp, first.InstallTimeStamp);
    EXPECT_EQ(second.LastLoginDay, first.TodayID);
    EXPECT_EQ(second.LastLoginVersion, first.Version);
    // The whole text is compared, so the day count, the user id and the install time must all be
    // saved unchanged.
    EXPECT_EQ(Stored(), stored);
}

// A new day begins at local midnight: the same two instants are one day in one zone and two in another.
TEST_F(SessionRecordTest, NewDayFollowsTheLocalCalendar) {
    struct Case {
        const char* tz;
        const char* first;
        const char* second;
        bool newDay;
    };
    // In Japan 14:59Z is 23:59 on March 1 and 15:01Z is 00:01 on March 2, so a new day begins; in
    // UTC both are March 1. With EST5, 04:59Z is still 23:59 on February 28.
    const Case cases[] = {
        {"JST-9", "2026-03-01T14:59:00Z", "2026-03-01T15:01:00Z", true},
        {"UTC0", "2026-03-01T14:59:00Z", "2026-03-01T15:01:00Z", false},
        {"EST5", "2026-03-01T04:59:00Z", "2026-03-01T05:01:00Z", true},
        {"JST-9", "2026-03-01T04:59:00Z", "2026-03-01T05:01:00Z", false},
        {"UTC0", "2026-03-01T00:00:00Z", "2026-03-04T12:00:00Z", true},
    };
    for (const auto& c : cases) {
        // Gives each case a new user, so the living day count starts from 1 again.
        Preferences::Instance().ResetForTests();
        SetTz(c.tz);
        const SessionInfo first = Launch(At(c.first));
        const SessionInfo second = Launch(At(c.second));
        EXPECT_EQ(second.IsNewDay, c.newDay) << c.tz << " " << c.first << " " << c.second;
        // The last case jumps from March 1 to March 4 and still adds only one: the count is of
        // days with a start, not of days gone by.
        EXPECT_EQ(second.LivingDayCount, c.newDay ? 2 : 1) << c.tz;
        EXPECT_EQ(second.LastLoginDay, first.TodayID) << c.tz;
        // The session keeps the previous login day while the record has moved on to today.
        EXPECT_EQ(SessionRecord::Instance().LastLoginDay, second.TodayID) << c.tz;
    }
}

TEST_F(SessionRecordTest, OnlyAHigherBuildVersionIsANewVersion) {
    struct Case {
        const char* stored;
        bool newVersion;
        std::string storedAfter;
    };
    const std::string current(BaseMaster::AppVersion);
    // Lower versions, and a missing one, count as new and are replaced by the current version.
    // Higher ones are neither new nor overwritten, so running an older build does not lower the
    // stored version.
    const Case cases[] = {
        {"0.9.12", true, current},   {"0", true, current},      {"", true, current},
        {"99.0.0", false, "99.0.0"}, {"1.0.1", false, "1.0.1"},
    };
    // The cases are chosen around 1.0.0; with a build version of 1.0.1 or above, the last one
    // would no longer be higher.
    ASSERT_EQ(current, "1.0.0");
    for (const auto& c : cases) {
        Preferences::Instance().ResetForTests();
        Launch(At("2026-03-01T10:00:00Z"));
        SessionRecord::Instance().LastLoginVersion = c.stored;
        // The change must be saved first, because Launch throws away the record in memory.
        SessionRecord::Instance().Save();
        const SessionInfo session = Launch(At("2026-03-01T11:00:00Z"));
        EXPECT_EQ(session.IsNewVersion, c.newVersion) << c.stored;
        EXPECT_FALSE(session.IsNewUser);
        EXPECT_EQ(session.LastLoginVersion, Version::Parse(c.stored));
        EXPECT_EQ(SessionRecord::Instance().LastLoginVersion, c.storedAfter) << c.stored;
        // By now the stored version is at least the current one, so a further start finds nothing
        // new.
        EXPECT_EQ(Launch(At("2026-03-01T12:00:00Z")).IsNewVersion, false) << c.stored;
    }
}

TEST_F(SessionRecordTest, ABrokenStoredRecordMakesANewUser) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Broken JSON, a member of the wrong type and a value that is not an object are each logged
    // once. A plain null counts as no record, so it makes a new user without an error.
    const Case cases[] = {
        {"{\"uid\": ", "Load SessionRecord failed: not valid JSON"},
        {"{\"uid\": 12}", "Load SessionRecord failed: uid: expected string"},
        {"[1]", "Load SessionRecord failed: expected object"},
        {"null", nullptr},
    };
    for (const auto& c : cases) {
        errors.clear();
        Preferences::Instance().SetString("session_record", c.text);
        const SessionInfo session = Launch(At("2026-03-01T10:00:00Z"));
        EXPECT_TRUE(session.IsNewUser) << c.text;
        EXPECT_EQ(errors, c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{}) << c.text;
        // Load reads the preferences again, so an equal id shows that the new user was saved.
        EXPECT_EQ(SessionRecord::Load().UserId, session.UserId) << "the broken text is replaced";
    }
}

TEST_F(SessionRecordTest, StoredAttributionTextsAreNotTakenIn) {
    Launch(At("2026-03-01T10:00:00Z"));
    platform::Json stored = platform::Json::parse(Stored());
    stored["campaign"] = "summer";
    stored["install_version"] = "0.5.0";
    Preferences::Instance().SetString("session_record", stored.dump());
    // The edited texts are in the preferences, yet the session shows both as empty: a value stored
    // there does not reach it.
    const SessionInfo session = Launch(At("2026-03-01T11:00:00Z"));
    EXPECT_EQ(session.Campaign, "");
    EXPECT_EQ(session.InstallVersion, Version{});
}

TEST_F(SessionRecordTest, LivingTimeCountsFromInstallAndNeverGoesNegative) {
    const SessionInfo session = Launch(At("2026-03-01T10:00:00Z"));
    // LivingTime reads the clock when called, so the same session gives 42 seconds here. Below,
    // the clock stands an hour before the install and the result is held at 0.
    WallClock::SetNow(At("2026-03-01T10:00:42Z"));
    EXPECT_EQ(session.LivingTime(), std::chrono::seconds(42));
    WallClock::SetNow(At("2026-03-01T09:00:00Z"));
    EXPECT_EQ(session.LivingTime(), std::chrono::milliseconds(0));
}

TEST(VersionTest, ParsesAndComparesByPart) {
    struct Case {
        const char* text;
        Version version;
    };
    // A missing or unreadable part becomes 0, parts after the third are ignored, spaces around a
    // number are skipped and a minus sign is kept.
    const Case parsed[] = {
        {"1.2.10", {1, 2, 10}}, {"1.2", {1, 2, 0}},     {"", {0, 0, 0}},        {"3", {3, 0, 0}},
        {"1.x.3", {1, 0, 3}},   {"1.2.3.4", {1, 2, 3}}, {" 4 . 5 ", {4, 5, 0}}, {"2.-1.0", {2, -1, 0}},
    };
    for (const auto& c : parsed) EXPECT_EQ(Version::Parse(c.text), c.version) << c.text;
    EXPECT_EQ(Version::Parse("1.2").ToString(), "1.2.0");

    struct Order {
        const char* newer;
        const char* older;
    };
    // Parts compare as numbers from left to right; as text, "1.2.10" would sort before "1.2.9".
    // "1.0" counts as 1.0.0, so 1.0.1 is newer.
    const Order orders[] = {{"1.2.10", "1.2.9"}, {"1.10.0", "1.9.5"}, {"2.0.0", "1.99.99"}, {"1.0.1", "1.0"}};
    for (const auto& o : orders) {
        EXPECT_TRUE(Version::Parse(o.newer) > Version::Parse(o.older)) << o.newer << " > " << o.older;
        EXPECT_FALSE(Version::Parse(o.older) > Version::Parse(o.newer)) << o.older << " > " << o.newer;
    }
    EXPECT_FALSE(Version::Parse("1.2.3") > Version::Parse("1.2.3"));
}

TEST_F(SessionRecordTest, LivingDaysFromTheRecordStopAtTheirLimit) {
    // The count is already the largest signed 32-bit value, and login day 1 lies far in the past,
    // so this start is a new day that would add one. The count must stay where it is, not
    // overflow. The members left out of this text cause no error.
    Preferences::Instance().SetString(
        "session_record", R"({"install_timestamp": 1798328322117, "last_login_day": 1, "last_login_version": "1.0.0",)"
                          R"( "living_day_count": 2147483647, "uid": "46080d8c-b788-4171-8dcb-384bcab4c493"})");
    const SessionInfo session = Launch(At("2026-12-26T09:30:00Z"));
    EXPECT_TRUE(session.IsNewDay);
    EXPECT_FALSE(session.IsNewUser);
    EXPECT_EQ(session.LivingDayCount, 2147483647);
    EXPECT_EQ(platform::Json::parse(Stored())["living_day_count"], 2147483647);
    EXPECT_TRUE(errors.empty());
}
