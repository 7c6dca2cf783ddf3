#include "core/utils/TimeUtil.h"

namespace Utils {
namespace {

// Midnight `days` days after today, normalised into a real calendar date with its day of the week.
platform::LocalTime MidnightAfter(const platform::LocalTime& now, int days) {
    platform::LocalTime midnight;
    midnight.Year = now.Year;
    midnight.Month = now.Month;
    midnight.Day = now.Day + days;
    return platform::WallClock::ToLocal(platform::WallClock::FromLocal(midnight));
}

}  // namespace

int64_t TimeUtil::LocalTimeStamp() { return DateToTimeStamp(platform::WallClock::NowLocal()); }

int64_t TimeUtil::DateToTimeStamp(const platform::LocalTime& date) {
    // Integer division truncates towards zero, as whole seconds of the 100 ns tick count would.
    return platform::WallClock::FromLocal(date) / 1000;
}

platform::LocalTime TimeUtil::GetSaturdayMidnight() {
    const platform::LocalTime now = platform::WallClock::NowLocal();
    return MidnightAfter(now, 6 - now.DayOfWeek);
}

platform::LocalTime TimeUtil::GetStartOfIntervalDay(int day) {
    return MidnightAfter(platform::WallClock::NowLocal(), day);
}

}  // namespace Utils
