/*
 * Translates between placements and the bridge in both directions. Requests go out as a bridge
 * command with the host position and a flag or text, while OnAction maps incoming callback keys to
 * AdType and raises one event that placements subscribe to. Callbacks arrive only after Init has
 * registered OnAction.
 */
#include "services/ad/MobileAd.h"

#include <strings.h>
#include <array>
#include <utility>

#include "core/bridge/MobileBase.h"
#include "core/bridge/MobileConst.h"

namespace MobileApp {

void MobileAd::Init() { MobileBase::AddAction(&MobileAd::OnAction); }

void MobileAd::LoadAd(int32_t position) { MobileBase::Do(MobileConst::LoadAD(), position, false, ""); }

void MobileAd::Load2ShowAd(int32_t position, const std::string& json) {
    MobileBase::Do(MobileConst::Load2ShowAD(), position, false, json);
}

void MobileAd::SetBannerVisible(int32_t position, bool visible) {
    MobileBase::Do(MobileConst::VisibleBanner(), position, visible, "");
}

void MobileAd::AdPageShow(int32_t position, Analytics::MobileAnalytics& adEvent) {
    MobileBase::Do(MobileConst::ADPageShow(), position, false, adEvent.ToStringAndRelease());
}

bool MobileAd::ShowAd(int32_t position, Analytics::MobileAnalytics& adEvent) {
    // The event is turned into text and released before the host answers, so the caller must not
    // use it afterwards, even on a refusal.
    return MobileBase::Is(MobileConst::CallShowAD(), position, adEvent.ToStringAndRelease());
}

MobileAd::AdActionEvent& MobileAd::OnAdAction() {
    // Created on first use, so placements constructed during static initialisation can already
    // subscribe.
    static AdActionEvent event;
    return event;
}

void MobileAd::OnAction(const AppOnConfiguration& callback) {
    const std::array<std::pair<std::string, AdType>, 6> keys{{
        {MobileConst::ADLoaded(), AdType::ADLoaded},
        {MobileConst::ADDisplayed(), AdType::AdDisplayed},
        {MobileConst::ADDisplayFail(), AdType::AdDisplayFailed},
        {MobileConst::ADClicked(), AdType::AdClicked},
        {MobileConst::ADClosed(), AdType::ADClosed},
        {MobileConst::ADRewarded(), AdType::AdReceivedReward},
    }};
    for (const auto& [key, type] : keys) {
        if (strcasecmp(key.c_str(), callback.Key.c_str()) != 0) continue;
        // IntValue carries the advert position and StringValue the payload.
        if (OnAdAction().HasHandlers()) OnAdAction().Invoke(callback.IntValue, type, callback.StringValue);
        // The first matching key ends the search; a callback whose key matches none is ignored.
        return;
    }
}

}  // namespace MobileApp
