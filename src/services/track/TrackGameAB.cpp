/*
 * Sends the given state as decimal text in the first value of the "jump_mode" event, leaving the
 * second value unset.
 */
#include "services/track/TrackGameAB.h"

#include <optional>
#include <string>

#include "services/analytics/MobileAnalytics.h"

namespace SDK::Track::GameTrack {

void TrackGameAB::LoadJumpLicensingMode(int state) {
    MobileApp::Analytics::MobileAnalytics::Track512Commit("jump_mode", std::to_string(state), std::nullopt);
}

}  // namespace SDK::Track::GameTrack
