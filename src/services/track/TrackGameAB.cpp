#include "services/track/TrackGameAB.h"

namespace SDK::Track::GameTrack {

void TrackGameAB::LoadJumpLicensingMode(int /*state*/) {}

}  // namespace SDK::Track::GameTrack
