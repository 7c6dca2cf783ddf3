#pragma once

#include "services/ad/AdBase.h"

namespace Handlers {

// The advert policy: interstitial cool-down and banner.
class AdHandler {
public:
    static void Tick(float deltaTime);

    static void ShowBanner();
    static void CloseBanner();
    // A screen that may lead to an interstitial of the placement has opened.
    static void Load(const SDK::AD::AdBase& placement);
    // After every move out of the waste and every draw, with the hand's stock-click number.
    static void ShowStockClick(int stockClickNumber);
};

}  // namespace Handlers
