#pragma once

#include "services/ad/AdBase.h"
#include "services/ad/EInterType.h"

namespace Handlers {

// The advert policy: interstitial cool-down and banner.
class AdHandler {
public:
    // Loading: the adverts are requested and the banner follows the orientation.
    static void Init();
    static void Tick(float deltaTime);

    static void ShowBanner();
    static void CloseBanner();
    // The height kept free for the banner at the top of the screen, in screen pixels.
    static float GetBannerMarginTop();
    // A screen that may lead to an interstitial of the placement has opened.
    static void Load(const SDK::AD::AdBase& placement);
    // An interstitial of the placement, when the policy allows one for the occasion.
    static void Show(const SDK::AD::AdBase& placement, EInterType type);
    // After every move out of the waste and every draw, with the hand's stock-click number.
    static void ShowStockClick(int stockClickNumber);
};

}  // namespace Handlers
