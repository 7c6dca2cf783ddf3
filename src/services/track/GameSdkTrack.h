/*
 * Declares the static functions through which GameTrackPresenter reports a reached milestone, so
 * that it need not call MobileAnalytics itself.
 */
#pragma once

#include <optional>
#include <string>

#include "services/analytics/MobileAnalytics.h"

namespace SDK::Track {

// The milestone sender's way to analytics and attribution.
class GameSdkTrack {
public:
    // The pairs default to an empty set, so a caller with just a name and two values can leave
    // them out, as GameTrackPresenter::SendTrack does.
    static void Track512Commit(const std::string& name, const std::optional<std::string>& value1,
                               const std::optional<std::string>& value2,
                               const MobileApp::Analytics::MobileAnalytics::Pairs& pairs = {});
    static void Track513Commit(const std::string& name, const std::optional<std::string>& value1,
                               const std::optional<std::string>& value2,
                               const MobileApp::Analytics::MobileAnalytics::Pairs& pairs = {});
    static void TrackAttributionCommit(const std::string& name);
    static void TrackAltAttributionCommit(const std::string& name, const std::string& value1,
                                          const std::string& value2);
    // SendTrack picks this form when the milestone's revenue is above 0, and
    // TrackAltAttributionCommit otherwise.
    static void TrackAltAttributionRevenueCommit(const std::string& name, double revenue, const std::string& value1,
                                                 const std::string& value2);
};

}  // namespace SDK::Track
