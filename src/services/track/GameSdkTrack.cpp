/*
 * Passes milestone reports straight on to MobileAnalytics. The arguments go through unchanged, and
 * nothing is stored, checked or returned here. The numbered commits take optional values and
 * pairs, while the attribution commits take plain strings, so a caller there passes an empty
 * string where it has no value.
 */
#include "services/track/GameSdkTrack.h"

namespace SDK::Track {

using MobileApp::Analytics::MobileAnalytics;

void GameSdkTrack::Track512Commit(const std::string& name, const std::optional<std::string>& value1,
                                  const std::optional<std::string>& value2, const MobileAnalytics::Pairs& pairs) {
    MobileAnalytics::Track512Commit(name, value1, value2, pairs);
}

void GameSdkTrack::Track513Commit(const std::string& name, const std::optional<std::string>& value1,
                                  const std::optional<std::string>& value2, const MobileAnalytics::Pairs& pairs) {
    MobileAnalytics::Track513Commit(name, value1, value2, pairs);
}

void GameSdkTrack::TrackAttributionCommit(const std::string& name) {
    // The name changes on the way: the target is the Event form, whereas the other forwards call a
    // method of their own name.
    MobileAnalytics::TrackAttributionEventCommit(name);
}

void GameSdkTrack::TrackAltAttributionCommit(const std::string& name, const std::string& value1,
                                             const std::string& value2) {
    MobileAnalytics::TrackAltAttributionCommit(name, value1, value2);
}

void GameSdkTrack::TrackAltAttributionRevenueCommit(const std::string& name, double revenue, const std::string& value1,
                                                    const std::string& value2) {
    MobileAnalytics::TrackAltAttributionRevenueCommit(name, revenue, value1, value2);
}

}  // namespace SDK::Track
