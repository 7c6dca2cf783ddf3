/*
 * Checks how a program start turns the stored session record into the session's facts: new user,
 * new day, new version, living days and install time. A start is imitated by fixing the clock,
 * dropping the record held in memory and building the session again, so that only the preferences
 * carry anything from one start to the next. The session describes the state before the start,
 * while the record saved by it already describes the state after. Later tests feed in damaged or
 * extreme records, through a real preferences file where the copy kept aside matters, and compare
 * the exact log texts. Version parsing and ordering are tested on their own.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/base/BaseMaster.h"
#include "core/session/SessionRecord.h"
#include "core/session/Version.h"
#include "platform/engine/FileIO.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/WallClock.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TimeZone.h"

using platform::Preferences;
using platform::WallClock;

namespace {

// UTC milliseconds of an ISO 8601 text. The result is dereferenced without a check, so the text
// must be a valid instant.
int64_t At(const char* iso) { return *WallClock::ParseIso8601(iso); }

class SessionRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        // POSIX zone texts count westward, so "JST-9" is nine hours ahead of UTC. A fixed zone is
        // needed because day numbers follow the local calendar.
        SetTz("JST-9");
        token_ =
            platform::Log::AddListener([this](const std::string& text, const std::string&, platform::LogType type) {
                // Only errors are gathered; warnings need a LogCapture, as in the out-of-range
                // test.
                if (type == platform::LogType::Error) errors.push_back(text);
            });
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to be removed before the fixture goes
        // away. The fixed clock is given up as well, so that it does not reach the next test.
        platform::Log::RemoveListener(token_);
        WallClock::SetNow(std::nullopt);
    }

    static void SetTz(const char* tz) { ScopedTimeZone::Set(tz); }

    // One start of the program at the given instant.
    static SessionInfo Launch(int64_t utcMs) {
        // The order matters: the clock is set first because the session is stamped with it, and
        // the record in memory is dropped before the session is built, so that the values must
        // come from the preferences.
        WallClock::SetNow(utcMs);
        SessionRecord::ResetForTests();
        BaseMaster::CreateSessionInfo();
        return BaseMaster::Session;
    }

    // The raw text under the record's key, for comparing what was saved and not what is held in
    // memory.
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
    // Days since 1970 in local time. In UTC the instant still lies on March 1, day 20513, so a day
    // taken from UTC would fail here.
    EXPECT_EQ(session.TodayID, 20514);  // 2026-03-02
    EXPECT_EQ(session.LivingDayCount, 1);
    EXPECT_EQ(session.LaunchTimestamp, now);
    EXPECT_EQ(session.InstallTimeStamp, now);
    EXPECT_EQ(session.Version, Version::Parse(BaseMaster::AppVersion));
    // The "last" values are those found before this start, hence empty on a first start. The
    // stored record, checked below, already holds today's day and the running version for the next
    // start to find.
    EXPECT_EQ(session.LastLoginVersion, Version{});
    EXPECT_EQ(session.LastLoginDay, 0);
    EXPECT_EQ(session.InstallVersion, Version{});
    ASSERT_EQ(session.UserId.size(), 36u);
    EXPECT_EQ(session.UserId[8], '-');
    EXPECT_EQ(session.UserId[23], '-');

    const platform::Json stored = platform::Json::parse(Stored());
    std::vector<std::string> members;
    for (const auto& [name, value] : stored.items()) members.push_back(name);
    // Compared as a list, so the order of the members in the stored text counts as well as their
    // names.
    EXPECT_EQ(members, (std::vector<std::string>{"install_timestamp", "install_version", "last_login_day",
                                                 "last_login_version", "living_day_count", "uid", "conversion_data",
                                                 "attr_status", "media_source", "campaign", "attr_siteid", "adgroup_id",
                                                 "attr_ad", "adset_id", "attribution_id", "ab_experiment_data"}));
    EXPECT_EQ(stored["install_timestamp"], now);
    EXPECT_EQ(stored["last_login_day"], 20514);
    EXPECT_EQ(stored["last_login_version"], std::string(BaseMaster::AppVersion));
    EXPECT_EQ(stored["living_day_count"], 1);
    EXPECT_EQ(stored["uid"], session.UserId);
    EXPECT_TRUE(stored["install_version"].is_null());
    EXPECT_TRUE(stored["ab_experiment_data"].is_null());
    EXPECT_NE(Stored().find("\n  \"install_version\": null"), std::string::npos) << "indented JSON";
    EXPECT_TRUE(errors.empty());
}

TEST_F(SessionRecordTest, ASecondStartTheSameDayChangesNothing) {
    const SessionInfo first = Launch(At("2026-03-01T15:30:00Z"));
    const std::string stored = Stored();
    // Almost a full day after the first start and on another UTC date, yet the same local day.
    // Nothing may change, down to the stored text.
    const SessionInfo second = Launch(At("2026-03-02T14:59:00Z"));  // 23:59 the same day in Japan
    EXPECT_FALSE(second.IsNewUser);
    EXPECT_FALSE(second.IsNewDay);
    EXPECT_FALSE(second.IsNewVersion);
    EXPECT_EQ(second.UserId, first.UserId);
    EXPECT_EQ(second.InstallTimeStamp, first.InstallTimeStamp);
    EXPECT_EQ(second.LastLoginDay, first.TodayID);
    EXPECT_EQ(second.LastLoginVersion, first.Version);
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
    // In the first row 14:59Z is 23:59 in Japan and 15:01Z is 00:01 the next day; in UTC both fall
    // on March 1. "EST5" is five hours behind, so its midnight is at 05:00Z.
    const Case cases[] = {
        {"JST-9", "2026-03-01T14:59:00Z", "2026-03-01T15:01:00Z", true},
        {"UTC0", "2026-03-01T14:59:00Z", "2026-03-01T15:01:00Z", false},
        {"EST5", "2026-03-01T04:59:00Z", "2026-03-01T05:01:00Z", true},
        {"JST-9", "2026-03-01T04:59:00Z", "2026-03-01T05:01:00Z", false},
        {"UTC0", "2026-03-01T00:00:00Z", "2026-03-04T12:00:00Z", true},
    };
    for (const auto& c : cases) {
        // Clears the record of the previous case, so that the first launch is again a first start
        // with one living day.
        Preferences::Instance().ResetForTests();
        SetTz(c.tz);
        const SessionInfo first = Launch(At(c.first));
        const SessionInfo second = Launch(At(c.second));
        EXPECT_EQ(second.IsNewDay, c.newDay) << c.tz << " " << c.first << " " << c.second;
        // The count rises by one per new day with a start, not by the days passed: the last row
        // jumps from March 1 to March 4 and still gives 2.
        EXPECT_EQ(second.LivingDayCount, c.newDay ? 2 : 1) << c.tz;
        EXPECT_EQ(second.LastLoginDay, first.TodayID) << c.tz;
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
    // An empty text reads as 0.0.0 and so counts as older. A stored version above the running one
    // is neither new nor overwritten, so going back to an older build keeps the highest version
    // seen.
    const Case cases[] = {
        {"0.9.12", true, current},   {"0", true, current},      {"", true, current},
        {"99.0.0", false, "99.0.0"}, {"1.0.1", false, "1.0.1"},
    };
    // Guards the table: rows such as 0.9.12 and 1.0.1 lie on their intended side only while the
    // running version is 1.0.0.
    ASSERT_EQ(current, "1.0.0");
    for (const auto& c : cases) {
        Preferences::Instance().ResetForTests();
        Launch(At("2026-03-01T10:00:00Z"));
        // Changes the live record and saves it, so that the next launch finds this version as if
        // an earlier build had left it.
        SessionRecord::Instance().LastLoginVersion = c.stored;
        SessionRecord::Instance().Save();
        const SessionInfo session = Launch(At("2026-03-01T11:00:00Z"));
        EXPECT_EQ(session.IsNewVersion, c.newVersion) << c.stored;
        EXPECT_FALSE(session.IsNewUser);
        EXPECT_EQ(session.LastLoginVersion, Version::Parse(c.stored));
        EXPECT_EQ(SessionRecord::Instance().LastLoginVersion, c.storedAfter) << c.stored;
        // A third start must not report a new version: either the second one has stored the
        // current version, or the higher one is still there.
        EXPECT_EQ(Launch(At("2026-03-01T12:00:00Z")).IsNewVersion, false) << c.stored;
    }
}

TEST_F(SessionRecordTest, AStoredRecordThatIsNoObjectMakesANewUser) {
    struct Case {
        const char* text;  // null: the number 5 is stored instead of a text
        const char* error;
    };
    // Broken JSON, a wrong JSON type and a value that is no text are errors. A stored null or an
    // empty text counts as no record and makes a new user without a message.
    const Case cases[] = {
        {"{\"uid\": ", "Load SessionRecord failed: not valid JSON"},
        {"[1]", "Load SessionRecord failed: expected object"},
        {"\"text\"", "Load SessionRecord failed: expected object"},
        {nullptr, "Load SessionRecord failed: the stored value is not a text"},
        {"null", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        errors.clear();
        if (c.text)
            Preferences::Instance().SetString("session_record", c.text);
        else
            Preferences::Instance().SetInt("session_record", 5);
        const SessionInfo session = Launch(At("2026-03-01T10:00:00Z"));
        EXPECT_TRUE(session.IsNewUser) << c.text;
        EXPECT_EQ(errors, c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{}) << c.text;
        // Loaded again from the preferences, so the new user's id must already have been saved
        // over the unusable value.
        EXPECT_EQ(SessionRecord::Load().UserId, session.UserId) << "the broken text is replaced";
    }
}

TEST_F(SessionRecordTest, StoredAttributionTextsAreNotTakenIn) {
    Launch(At("2026-03-01T10:00:00Z"));
    platform::Json stored = platform::Json::parse(Stored());
    // Both members are valid texts here, yet the session keeps its empty defaults: these fields
    // are written out but not read back in.
    stored["campaign"] = "summer";
    stored["install_version"] = "0.5.0";
    Preferences::Instance().SetString("session_record", stored.dump());
    const SessionInfo session = Launch(At("2026-03-01T11:00:00Z"));
    EXPECT_EQ(session.Campaign, "");
    EXPECT_EQ(session.InstallVersion, Version{});
}

TEST_F(SessionRecordTest, LivingTimeCountsFromInstallAndNeverGoesNegative) {
    const SessionInfo session = Launch(At("2026-03-01T10:00:00Z"));
    WallClock::SetNow(At("2026-03-01T10:00:42Z"));
    EXPECT_EQ(session.LivingTime(), std::chrono::seconds(42));
    // The clock is moved to before the install time, as when a player changes the device's time.
    // The result is zero and not minus one hour.
    WallClock::SetNow(At("2026-03-01T09:00:00Z"));
    EXPECT_EQ(session.LivingTime(), std::chrono::milliseconds(0));
}

TEST(VersionTest, ParsesAndComparesByPart) {
    struct Case {
        const char* text;
        Version version;
    };
    // Missing parts are zero, a part that is no number is zero without spoiling the ones after it,
    // a fourth part is dropped, blanks are ignored and a minus sign is kept.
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
    // These pairs need a comparison by number: as text, "1.2.10" would sort before "1.2.9". In the
    // last pair the missing part counts as zero, so 1.0 equals 1.0.0.
    const Order orders[] = {{"1.2.10", "1.2.9"}, {"1.10.0", "1.9.5"}, {"2.0.0", "1.99.99"}, {"1.0.1", "1.0"}};
    for (const auto& o : orders) {
        EXPECT_TRUE(Version::Parse(o.newer) > Version::Parse(o.older)) << o.newer << " > " << o.older;
        EXPECT_FALSE(Version::Parse(o.older) > Version::Parse(o.newer)) << o.older << " > " << o.newer;
    }
    // The comparison is strict, so restarting the same version does not count as a new one.
    EXPECT_FALSE(Version::Parse("1.2.3") > Version::Parse("1.2.3"));
}

TEST_F(SessionRecordTest, LivingDaysFromTheRecordStopAtTheirLimit) {
    // The count is already the largest 32-bit integer, and last login day 1 makes this start a new
    // day. Adding one would overflow, so the count has to stay as it is, in the session and in the
    // saved text.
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

namespace {

constexpr int64_t kInstalled = 1772000000000;  // 2026-02-25
constexpr const char* kUid = "1a92e2cc-d1e2-4734-887e-525f090c84da";

// A returning player's record, stored in a preferences file on disk as the game keeps it.
class StoredSessionRecordTest : public SessionRecordTest {
protected:
    // The day equals that of LaunchOnTheLastDay and the version equals the running one, so an
    // intact record gives neither a new day nor a new version. Any difference a test sees
    // therefore comes from the member it altered.
    static platform::Json Player() {
        return {{"install_timestamp", kInstalled}, {"install_version", nullptr}, {"last_login_day", 20514},
                {"last_login_version", "1.0.0"},   {"living_day_count", 42},     {"uid", kUid}};
    }
    // The preferences file holding `record`, loaded; its text.
    std::string Store(const platform::Json& record) {
        // The record is kept as a JSON text inside the preferences' JSON, hence the inner dump.
        // The second key stands for the unrelated settings that share the file.
        const platform::Json prefs = {{"Loading.AgreePrivacyCheck", 1}, {"session_record", record.dump()}};
        const std::string text = prefs.dump(1);
        platform::WriteFileAtomic(File(), text);
        Preferences::Instance().Load(File());
        return text;
    }
    std::filesystem::path File() const { return dir_ / "prefs.json"; }
    // The copy of the preferences file kept beside it when something could not be read; nothing
    // when no such copy was made.
    std::optional<std::string> Aside(const char* name = "prefs.json.broken") const {
        return platform::ReadFile(dir_ / name);
    }
    // 00:30 on 2026-03-02 in Japan: the day the record last saw.
    static SessionInfo LaunchOnTheLastDay() { return Launch(At("2026-03-01T15:30:00Z")); }

    TempDir dir_;
};

}  // namespace

TEST_F(StoredSessionRecordTest, AMemberThatDoesNotReadTakesItsDefaultAndTheRestIsKept) {
    struct Case {
        const char* member;
        platform::Json value;
        const char* fault;
        int64_t installTime;
        int livingDays;  // a last login day that did not read makes this start a new day
        std::string_view lastVersion;
    };
    // Each row spoils one member. An unread day becomes 0, which differs from 20514, so the start
    // counts as a new day and 42 becomes 43. An unread count becomes 0 and stays 0, as the day is
    // the same. An unread version counts as older and is replaced by the running one.
    const Case cases[] = {
        {"install_timestamp", "7", "expected integer", 0, 42, "1.0.0"},
        {"install_timestamp", 1.5e30, "expected integer", 0, 42, "1.0.0"},
        {"last_login_day", "20514", "expected integer", kInstalled, 43, "1.0.0"},
        {"living_day_count", "42", "expected integer", kInstalled, 0, "1.0.0"},
        {"last_login_version", 5, "expected string", kInstalled, 42, BaseMaster::AppVersion},
        {"last_login_version", platform::Json::array({"1"}), "expected string", kInstalled, 42, BaseMaster::AppVersion},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " " + c.value.dump());
        // Each case must make its own copy. One left from the case before would make the
        // comparison below meaningless.
        std::filesystem::remove(dir_ / "prefs.json.broken");
        platform::Json record = Player();
        record[c.member] = c.value;
        const std::string original = Store(record);
        errors.clear();

        const SessionInfo session = LaunchOnTheLastDay();
        EXPECT_FALSE(session.IsNewUser);
        EXPECT_EQ(session.UserId, kUid);
        EXPECT_EQ(session.InstallTimeStamp, c.installTime);
        EXPECT_EQ(session.LivingDayCount, c.livingDays);
        EXPECT_EQ(SessionRecord::Instance().LastLoginVersion, c.lastVersion);
        EXPECT_EQ(errors, std::vector<std::string>{std::string("Load SessionRecord: ") + c.member + ": " + c.fault +
                                                   "; the member takes its default"});
        EXPECT_EQ(Aside(), original) << "the stored text is kept aside";

        // Stored mended: the next start reads it whole and keeps no second copy.
        errors.clear();
        // Loaded from disk again, so the mended record must have reached the file. No ".2" copy
        // may appear, since this start finds nothing wrong.
        Preferences::Instance().Load(File());
        const SessionInfo next = LaunchOnTheLastDay();
        EXPECT_EQ(next.UserId, kUid);
        EXPECT_EQ(next.InstallTimeStamp, c.installTime);
        EXPECT_TRUE(errors.empty());
        EXPECT_FALSE(std::filesystem::exists(dir_ / "prefs.json.broken.2"));
    }
}

// Nothing is lost, so nothing is kept aside: the number reads as its type's limit, with one warning.
TEST_F(StoredSessionRecordTest, AMemberBeyondItsTypeReadsAsTheLimitWithOneWarning) {
    struct Case {
        const char* member;
        platform::Json value;
        const char* read;
    };
    // The first value fits only an unsigned 64-bit integer. The other two are plus and minus 2 to
    // the power 32, which would become 0 if merely cut to 32 bits; the limits show that the value
    // is clamped.
    const Case cases[] = {
        {"install_timestamp", 9300000000000000000u, "9223372036854775807"},
        {"last_login_day", 4294967296, "2147483647"},
        {"living_day_count", -4294967296, "-2147483648"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        platform::Json record = Player();
        record[c.member] = c.value;
        Store(record);
        errors.clear();
        LogCapture log;
        // Load is called directly, so the values are seen as read, before a start could change the
        // day or the count.
        const SessionRecord loaded = SessionRecord::Load();
        EXPECT_EQ(platform::JsonWrite(loaded)[c.member].dump(), c.read);
        EXPECT_EQ(loaded.UserId, kUid);
        EXPECT_EQ(log.Of(platform::LogType::Warning),
                  std::vector<std::string>{std::string("Load SessionRecord: ") + c.member + ": " + c.value.dump() +
                                           " is out of range; read as " + c.read});
        EXPECT_TRUE(errors.empty());
        EXPECT_FALSE(Aside());
    }
}

TEST_F(StoredSessionRecordTest, AUidThatDoesNotReadIsMadeNewAndTheInstallTimeAndDaysAreKept) {
    platform::Json record = Player();
    record["uid"] = 12;
    const std::string original = Store(record);
    const SessionInfo session = LaunchOnTheLastDay();
    // A new id makes the player a new user, yet the install time and the 42 days survive.
    // IsNewUser therefore does not imply a fresh record.
    EXPECT_TRUE(session.IsNewUser);
    EXPECT_EQ(session.UserId.size(), 36u);
    EXPECT_NE(session.UserId, kUid);
    EXPECT_EQ(session.InstallTimeStamp, kInstalled);
    EXPECT_EQ(session.LivingDayCount, 42);
    EXPECT_EQ(errors,
              std::vector<std::string>{"Load SessionRecord: uid: expected string; the member takes its default"});
    EXPECT_EQ(Aside(), original);
}

TEST_F(StoredSessionRecordTest, ARecordThatIsNotATextIsKeptAside) {
    const platform::Json prefs = {{"Loading.AgreePrivacyCheck", 1}, {"session_record", 5}};
    platform::WriteFileAtomic(File(), prefs.dump(1));
    Preferences::Instance().Load(File());
    const SessionInfo session = LaunchOnTheLastDay();
    EXPECT_TRUE(session.IsNewUser);
    EXPECT_EQ(errors, std::vector<std::string>{"Load SessionRecord failed: the stored value is not a text"});
    // The whole preferences file is kept, with its other settings, and not just the value that was
    // refused.
    EXPECT_EQ(Aside(), prefs.dump(1));
}

TEST_F(StoredSessionRecordTest, AnInstallTimeBefore1970IsTakenAsZeroOnce) {
    // The lowest possible value and the one just below the limit of zero.
    for (const int64_t installed : {std::numeric_limits<int64_t>::min(), int64_t{-1}}) {
        SCOPED_TRACE(installed);
        platform::Json record = Player();
        record["install_timestamp"] = installed;
        Store(record);
        errors.clear();
        const SessionInfo session = LaunchOnTheLastDay();
        EXPECT_EQ(session.UserId, kUid);
        EXPECT_EQ(session.InstallTimeStamp, 0);
        // With the install time taken as 0, the living time is the whole span since 1970, that is,
        // the current timestamp itself.
        EXPECT_EQ(session.LivingTime(), std::chrono::milliseconds(At("2026-03-01T15:30:00Z")));
        EXPECT_EQ(session.LivingDayCount, 42);
        EXPECT_EQ(errors, std::vector<std::string>{"Load SessionRecord: install_timestamp " +
                                                   std::to_string(installed) + " is before 1970; taken as 0"});
        errors.clear();
        // The corrected 0 has been saved, so a start from the reloaded file finds nothing to
        // report.
        Preferences::Instance().Load(File());
        EXPECT_EQ(LaunchOnTheLastDay().InstallTimeStamp, 0);
        EXPECT_TRUE(errors.empty()) << "stored in range";
    }
}

TEST(SessionInfoTest, LivingTimeStopsAtItsLimitsWhateverTheInstallTime) {
    SessionInfo session;
    // Now minus the lowest 64-bit value exceeds the type for any clock reading from 1970 on, so
    // the result stops at the maximum instead of wrapping to a negative span. An install time in
    // the far future gives zero.
    session.InstallTimeStamp = std::numeric_limits<int64_t>::min();
    EXPECT_EQ(session.LivingTime(), std::chrono::milliseconds::max());
    session.InstallTimeStamp = std::numeric_limits<int64_t>::max();
    EXPECT_EQ(session.LivingTime(), std::chrono::milliseconds(0));
}
