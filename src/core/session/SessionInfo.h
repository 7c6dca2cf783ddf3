#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "core/session/Version.h"

// This launch as the session record saw it at start-up; never updated afterwards. The
// install-attribution and A/B texts are always empty: nothing in the program fills them.
struct SessionInfo {
    std::string UserId;
    int64_t LaunchTimestamp = 0;  // Unix milliseconds
    std::string ConversionData, AttrStatus, MediaSource, AttrSiteId, AdGroupId, AttrAd, AdsetId, Campaign;
    bool IsNewUser = false;
    bool IsNewVersion = false;
    bool IsNewDay = false;
    int TodayID = 0;
    int LivingDayCount = 0;
    ::Version Version;
    ::Version LastLoginVersion;  // as stored before this launch
    int LastLoginDay = 0;        // as stored before this launch
    ::Version InstallVersion;
    int64_t InstallTimeStamp = 0;
    std::string AttributionId, AbExperimentData;

    // Now minus the install time, not below zero.
    std::chrono::milliseconds LivingTime() const;
};
