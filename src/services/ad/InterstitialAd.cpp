/*
 * Shows one full-screen advert at a time for a placement and keeps the caller's close action until
 * the advert ends. CheckShow stores the action only if the host accepts.
 */
#include "services/ad/InterstitialAd.h"

#include <utility>

#include "services/ad/MobileAd.h"

namespace MobileApp {

using Analytics::MobileAnalytics;

InterstitialAd::InterstitialAd(std::string name) : AdBase(2, std::move(name)) {}

bool InterstitialAd::PreShow(const MobileAnalytics::Pairs& pairs) {
    MobileAd::AdPageShow(PositionId, MobileAnalytics::GetAdEvent(Name(), pairs));
    return true;
}

bool InterstitialAd::CheckShow(std::function<void()> closeAction, const MobileAnalytics::Pairs& pairs) {
    auto& adEvent = MobileAnalytics::GetAdEvent(Name(), pairs);
    _canInvoke = true;
    const bool shown = MobileAd::ShowAd(PositionId, adEvent);
    // On a refusal the given action is dropped without running, so the caller must carry on from
    // the false result.
    if (shown)
        _closeAction = std::move(closeAction);
    else
        _canInvoke = false;
    return shown;
}

void InterstitialAd::OnADClosed() {
    // Taken first: the action may ask for the next advert.
    auto closeAction = std::move(_closeAction);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    _closeAction = nullptr;
    if (closeAction) closeAction();
}

// The action is discarded, not run, when the display fails.
void InterstitialAd::OnAdDisplayFailed() { _closeAction = nullptr; }

void InterstitialAd::ResetForTests() {
    ResetState();
    _closeAction = nullptr;
}

}  // namespace MobileApp
