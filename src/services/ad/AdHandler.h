#pragma once

namespace Handlers {

// The advert policy: interstitial cool-down and banner.
class AdHandler {
public:
    static void Tick(float deltaTime);
};

}  // namespace Handlers
