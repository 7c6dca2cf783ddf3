#pragma once

#include <cstdint>

#include "platform/engine/WallClock.h"

namespace Utils {

// Time stamps and day boundaries for notification scheduling. Dates are local wall-clock times without a
// zone; the days start at local midnight.
class TimeUtil {
public:
    // Whole Unix seconds of the current local date and time.
    static int64_t LocalTimeStamp();
    // Whole Unix seconds of a local date, the fraction dropped towards zero.
    static int64_t DateToTimeStamp(const platform::LocalTime& date);
    // 00:00 of today on a Saturday, else of the coming Saturday.
    static platform::LocalTime GetSaturdayMidnight();
    // 00:00 of today plus `day` days.
    static platform::LocalTime GetStartOfIntervalDay(int day);
};

}  // namespace Utils
