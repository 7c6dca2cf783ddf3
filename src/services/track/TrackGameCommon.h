#pragma once

namespace SDK::Track::GameTrack {

// Tracking events of the application's life cycle.
class TrackGameCommon {
public:
    static void AppStart();
    static void SystemInit();
    static void EnterMain();
};

}  // namespace SDK::Track::GameTrack
