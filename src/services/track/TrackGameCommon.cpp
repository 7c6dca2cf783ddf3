#include "services/track/TrackGameCommon.h"

namespace SDK::Track::GameTrack {

void TrackGameCommon::AppStart() {}
void TrackGameCommon::SystemInit() {}
void TrackGameCommon::EnterMain() {}

}  // namespace SDK::Track::GameTrack
