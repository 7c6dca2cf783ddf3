#pragma once

#include <string>

namespace SDK::Track::GameTrack {

// The conversion milestones of the "track_core_config" table.
class GameTrackPresenter {
public:
    static GameTrackPresenter& Instance();

    // Sends the milestones of the type ("adshow", "gameend") whose target is the count.
    void CheckSendTrack(const std::string& type, int count);
};

}  // namespace SDK::Track::GameTrack
