/*
 * Decides when adverts may appear and passes allowed ones to the placements. Show checks the A/B
 * limits, sends the impression report, asks the host for the advert and, only if it is shown,
 * counts it and starts the cool-down that Tick runs down. The banner has its own day and
 * game-count limits, and Init shows or hides it by orientation.
 */
#include "services/ad/AdHandler.h"

#include <chrono>

#include "core/DeviceOrientationChecker.h"
#include "core/base/BaseMaster.h"
#include "core/data/GameDataManager.h"
#include "platform/engine/Screen.h"
#include "services/ab/GameAbManager.h"
#include "services/ad/AdIdentify.h"
#include "services/ad/MobileAd.h"
#include "services/track/GameTrackPresenter.h"

namespace Handlers {

using SDK::AD::AdIdentify;

namespace {

// Must equal the position InterstitialAd passes to its base, because loading is requested by
// position, not by placement.
constexpr int InterstitialPosition = 2;

const SDK::Ab::GameAbManager& Ab() { return SDK::Ab::GameAbManager::Instance(); }

}  // namespace

void AdHandler::Init() {
    MobileApp::MobileAd::LoadAd(InterstitialPosition);
    if (Utils::DeviceOrientationChecker::IsVertical())
        ShowBanner();
    else
        CloseBanner();
}

void AdHandler::Tick(float deltaTime) {
    // The last step may leave this slightly below zero, which is why CheckInterCd tests for <= 0.
    if (_interCdTime > 0) _interCdTime -= deltaTime;
}

void AdHandler::ShowBanner() {
    if (AdIdentify::Banner.HasVisible() || !CheckShowBanner()) return;
    // Set before SetVisible, which builds the load-and-show request from the margins held at that
    // moment.
    AdIdentify::Banner.SetMargin(0, static_cast<int>(GetBannerMarginTop()), 0, 0);
    AdIdentify::Banner.SetVisible(true);
}

void AdHandler::CloseBanner() { AdIdentify::Banner.SetVisible(false); }

float AdHandler::GetBannerMarginTop() {
    // The screen's y axis points up: the safe area ends below the top edge by the unsafe strip.
    const platform::Rect safeArea = platform::Screen::SafeArea();
    // With a height of 2400 and a safe area from y = 100 that is 2200 high, the strip is 2400 -
    // 2300 = 100.
    return static_cast<float>(platform::Screen::Height()) - (safeArea.y + safeArea.height);
}

void AdHandler::Load(const MobileApp::AdBase& /*placement*/) {}

void AdHandler::Show(MobileApp::InterstitialAd& placement, EInterType type) {
    if (!CheckShowInterAd(type)) return;
    placement.PreShow();
    // A refusal by the host ends here: the report has gone out, but the total and the cool-down
    // stay unchanged.
    if (!placement.CheckShow()) return;
    auto& data = GameDataManager::Instance();
    data.AddTotalAddCount();
    SDK::Track::GameTrack::GameTrackPresenter::Instance().CheckSendTrack("adshow", data.GetTotalAdCount());
    _interCdTime = TimeInterval;
}

void AdHandler::ShowStockClick(int stockClickNumber) {
    const int every = Ab().TapcountNumInter();
    // With an interval of 5, clicks 5, 10 and 15 qualify. An interval of 0 or less turns this
    // occasion off, and testing it first also keeps the remainder from dividing by zero.
    if (stockClickNumber > 0 && every > 0 && stockClickNumber % every == 0)
        Show(AdIdentify::StockClick, EInterType::StockClick);
}

bool AdHandler::CheckShowInterAd(EInterType type) {
    return CheckLivingDays(Ab().InterLivingDays()) && CheckInterCd() && CheckGameCount(Ab().InterGameEnd()) &&
           CheckInterType(type);
}

bool AdHandler::CheckShowBanner() {
    return CheckLivingDays(Ab().BannerLivingDays()) && CheckGameCount(Ab().BannerGameEnd());
}

bool AdHandler::CheckLivingDays(int target) {
    const auto days = std::chrono::duration_cast<std::chrono::days>(BaseMaster::Session.LivingTime()).count();
    // The first day counts as day 1: after 30 hours the whole days are 1, so a target of 2 is met.
    // Targets of 0 and 1 pass from the start.
    return days + 1 >= target;
}

bool AdHandler::CheckInterCd() { return Ab().InterGameType() != 2 || _interCdTime <= 0; }

bool AdHandler::CheckGameCount(int target) { return GameDataManager::Instance().GetGameCount() >= target; }

bool AdHandler::CheckInterType(EInterType type) {
    // Type 0 allows game start, 1 allows game end and 2 allows both; another value allows neither,
    // while refresh and stock click ignore the type.
    const int gameType = Ab().InterGameType();
    switch (type) {
    case EInterType::Refresh:
    case EInterType::StockClick: return true;
    case EInterType::GameStart: return gameType == 0 || gameType == 2;
    case EInterType::GameEnd: return gameType == 1 || gameType == 2;
    }
    return false;
}

}  // namespace Handlers
