/*
 * Measures the install's age against the wall clock at each call.
 */
#include "core/session/SessionInfo.h"

#include <algorithm>

#include "core/session/DateTimeUtil.h"
#include "core/utils/Saturating.h"

std::chrono::milliseconds SessionInfo::LivingTime() const {
    // A clock set back before the install time gives 0.
    return std::chrono::milliseconds(
        std::max<int64_t>(0, SaturatingSub(DateTimeUtil::NowUnixTimestamp(), InstallTimeStamp)));
}
