#pragma once

#include "services/ad/AdBase.h"
#include "services/ad/EInterType.h"
#include "services/ad/InterstitialAd.h"

namespace Handlers {

// The advert policy: which occasions may show an interstitial (the player's day of life, games played,
// the occasion and a cool-down, all set by A/B values) and the banner in portrait.
class AdHandler {
public:
    // The cool-down set after every shown interstitial, in seconds; it gates only when inter_gametype is 2.
    static constexpr int TimeInterval = 30;

    // Loading: interstitials are requested and the banner follows the orientation.
    static void Init();
    static void Tick(float deltaTime);

    static void ShowBanner();
    static void CloseBanner();
    // The height of the unsafe strip at the top of the screen, in screen pixels: the banner sits below it.
    static float GetBannerMarginTop();
    // A screen that may lead to an interstitial of the placement has opened.
    static void Load(const MobileApp::AdBase& placement);
    // An interstitial of the placement, when the policy allows one for the occasion.
    static void Show(MobileApp::InterstitialAd& placement, EInterType type);
    // After every move out of the waste and every draw, with the hand's stock-click number.
    static void ShowStockClick(int stockClickNumber);

    static bool CheckShowInterAd(EInterType type);
    static float InterCdTime() { return _interCdTime; }
    static void ResetForTests() { _interCdTime = 0; }

private:
    static bool CheckShowBanner();
    static bool CheckLivingDays(int target);
    static bool CheckInterCd();
    static bool CheckGameCount(int target);
    static bool CheckInterType(EInterType type);

    static inline float _interCdTime = 0;
};

}  // namespace Handlers
