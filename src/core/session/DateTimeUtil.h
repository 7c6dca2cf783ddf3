#pragma once

#include <cstdint>

// Day numbers and Unix times of the wall clock.
class DateTimeUtil {
public:
    // Whole days from 1970-01-01 to today's local date: a new day begins at local midnight.
    static int NowDayId();
    // Now, in milliseconds since 1970-01-01 00:00 UTC.
    static int64_t NowUnixTimestamp();
};
