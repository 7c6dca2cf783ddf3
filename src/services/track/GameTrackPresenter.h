#pragma once

#include <optional>
#include <string>

#include "core/config/GameTrackConfig.h"

namespace SDK::Track::GameTrack {

// The conversion milestones of the "track_core_config" table.
class GameTrackPresenter {
public:
    static GameTrackPresenter& Instance();

    // Keeps the table (none when it is missing) and indexes its milestones.
    void Init(const std::optional<Data::GameTrackConfig>& config);

    // Sends the milestones of the type ("adshow", "gameend") whose target is the count.
    void CheckSendTrack(const std::string& type, int count);
};

}  // namespace SDK::Track::GameTrack
