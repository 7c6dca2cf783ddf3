#pragma once

#include "platform/engine/Routine.h"

namespace SDK::Push {

// The local notifications that bring the player back.
class PushManager {
public:
    static PushManager& Instance();

    // Sets the service up and asks for permission; runs across frames.
    platform::Routine Init();
    // Cancels every notification and schedules them anew.
    void RefreshNotification();
};

}  // namespace SDK::Push
