/*
 * Takes the local day number and the UTC millisecond time from the platform's wall clock.
 */
#include "core/session/DateTimeUtil.h"

#include "platform/engine/WallClock.h"

int DateTimeUtil::NowDayId() { return static_cast<int>(platform::WallClock::DayNumber()); }

int64_t DateTimeUtil::NowUnixTimestamp() { return platform::WallClock::NowUtcMs(); }
