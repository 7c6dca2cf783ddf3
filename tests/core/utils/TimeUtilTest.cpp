/*
 * Checks calendar helpers that work in local time: the coming Saturday's midnight, midnights some
 * days away, and Unix stamps. The results depend on two global settings, the time zone and the
 * wall clock, which the fixture pins. A test sets the zone first and then the local time, because
 * that time is turned into an instant under the zone in force.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "core/utils/TimeUtil.h"
#include "platform/engine/WallClock.h"
#include "support/TimeZone.h"

namespace Utils {
namespace {

using platform::LocalTime;
using platform::WallClock;

// Runs under a fixed POSIX zone (no zone database needed) and a fixed wall clock.
class ZoneFixture : public ::testing::Test {
protected:
    // Gives the clock back to real time, so that later tests do not run at a frozen moment.
    void TearDown() override { WallClock::SetNow(std::nullopt); }
    static void UseZone(const char* zone) { ScopedTimeZone::Set(zone); }
    static void SetLocalNow(int year, int month, int day, int hour) {
        LocalTime now;
        now.Year = year, now.Month = month, now.Day = day, now.Hour = hour;
        WallClock::SetNow(WallClock::FromLocal(now));
    }

private:
    ScopedTimeZone zone_;
};

struct WeekCase {
    const char* zone;
    int day;  // of June 2024; the 2nd is a Sunday
    int dayOfWeek;
};

class SaturdayMidnightTest : public ZoneFixture, public ::testing::WithParamInterface<WeekCase> {};

// Every case must land on 8 June, the 8th itself included, which gives its own midnight and not
// that of the 15th. The clock stands at 15:00, so the hour has to be cleared as well.
TEST_P(SaturdayMidnightTest, IsTheComingSaturdayOrToday) {
    UseZone(GetParam().zone);
    SetLocalNow(2024, 6, GetParam().day, 15);
    // Checks the table and the zone setup first; with a wrong weekday here the rest would prove
    // nothing.
    ASSERT_EQ(WallClock::NowLocal().DayOfWeek, GetParam().dayOfWeek);
    const LocalTime saturday = TimeUtil::GetSaturdayMidnight();
    EXPECT_EQ(saturday.Year, 2024);
    EXPECT_EQ(saturday.Month, 6);
    EXPECT_EQ(saturday.Day, 8);
    EXPECT_EQ(saturday.DayOfWeek, 6);
    EXPECT_EQ(saturday.Hour + saturday.Minute + saturday.Second + saturday.Millisecond, 0);
}

// In POSIX zone texts the sign is reversed, so JST-9 is nine hours ahead of UTC. The PST8PDT rule
// starts daylight time in March and ends it in November, so the June days fall within it.
INSTANTIATE_TEST_SUITE_P(EveryWeekday, SaturdayMidnightTest,
                         ::testing::Values(WeekCase{"UTC0", 2, 0}, WeekCase{"UTC0", 3, 1}, WeekCase{"UTC0", 4, 2},
                                           WeekCase{"UTC0", 5, 3}, WeekCase{"UTC0", 6, 4}, WeekCase{"UTC0", 7, 5},
                                           WeekCase{"UTC0", 8, 6}, WeekCase{"JST-9", 2, 0}, WeekCase{"JST-9", 3, 1},
                                           WeekCase{"JST-9", 4, 2}, WeekCase{"JST-9", 5, 3}, WeekCase{"JST-9", 6, 4},
                                           WeekCase{"JST-9", 7, 5}, WeekCase{"JST-9", 8, 6},
                                           WeekCase{"PST8PDT,M3.2.0,M11.1.0", 2, 0},
                                           WeekCase{"PST8PDT,M3.2.0,M11.1.0", 5, 3},
                                           WeekCase{"PST8PDT,M3.2.0,M11.1.0", 8, 6}));

using TimeUtilTest = ZoneFixture;

TEST_F(TimeUtilTest, SaturdayMidnightCrossesMonthEnds) {
    UseZone("JST-9");
    SetLocalNow(2024, 2, 29, 23);  // a Thursday
    const LocalTime saturday = TimeUtil::GetSaturdayMidnight();
    EXPECT_EQ(saturday.Month, 3);
    EXPECT_EQ(saturday.Day, 2);
    // Midnight of 2 March, nine hours ahead of UTC, is still 15:00 on 1 March in UTC.
    EXPECT_EQ(TimeUtil::DateToTimeStamp(saturday), 1709305200) << "2024-03-01T15:00Z";
}

TEST_F(TimeUtilTest, StartOfIntervalDayIsAMidnightDaysAway) {
    UseZone("JST-9");
    SetLocalNow(2023, 12, 31, 10);
    struct Case {
        int days, year, month, day;
    };
    // From 31 December, 60 days cover the 31 of January and 29 of February, so the last case also
    // needs the leap day of 2024.
    for (const Case c : {Case{0, 2023, 12, 31}, Case{1, 2024, 1, 1}, Case{-1, 2023, 12, 30}, Case{60, 2024, 2, 29}}) {
        const LocalTime start = TimeUtil::GetStartOfIntervalDay(c.days);
        EXPECT_EQ(start.Year, c.year) << c.days;
        EXPECT_EQ(start.Month, c.month) << c.days;
        EXPECT_EQ(start.Day, c.day) << c.days;
        EXPECT_EQ(start.Hour, 0) << c.days;
    }
}

TEST_F(TimeUtilTest, TimeStampsAreWholeUnixSecondsOfLocalTime) {
    UseZone("UTC0");
    struct Case {
        LocalTime date;
        int64_t stamp;
    };
    const Case cases[] = {
        {{1970, 1, 1, 0, 0, 0, 0}, 0},
        {{1969, 12, 31, 23, 59, 59, 999}, 0},  // the fraction is dropped towards zero
        {{1969, 12, 31, 23, 59, 59, 0}, -1},
        {{2024, 6, 8, 0, 0, 0, 500}, 1717804800},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeUtil::DateToTimeStamp(c.date), c.stamp) << c.date.Year;

    UseZone("JST-9");
    EXPECT_EQ(TimeUtil::DateToTimeStamp({1970, 1, 1, 9, 0, 0, 0}), 0) << "the date is local time";
    // The clock is set in milliseconds, and the trailing 123 are cut from the stamp.
    WallClock::SetNow(1717804800123);
    EXPECT_EQ(TimeUtil::LocalTimeStamp(), 1717804800);
}

}  // namespace
}  // namespace Utils
