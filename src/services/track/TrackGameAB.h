#pragma once

namespace SDK::Track::GameTrack {

// The tracking event of the A/B variant in play.
class TrackGameAB {
public:
    static void LoadJumpLicensingMode(int state);
};

}  // namespace SDK::Track::GameTrack
