#pragma once

namespace Modules::Journey {

class JourneyManager {
public:
    // Advances the Journey timers once a frame.
    static void Update();
};

}  // namespace Modules::Journey
