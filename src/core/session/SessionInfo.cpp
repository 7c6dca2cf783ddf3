/*
 * Computes the time since install, giving zero when the clock reads earlier than the install.
 */
#include "core/session/SessionInfo.h"

#include <algorithm>

#include "core/session/DateTimeUtil.h"

std::chrono::milliseconds SessionInfo::LivingTime() const {
    return std::chrono::milliseconds(std::max<int64_t>(0, DateTimeUtil::NowUnixTimestamp() - InstallTimeStamp));
}
