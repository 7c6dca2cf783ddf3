#pragma once

#include <cstdint>
#include <string>

#include "core/bridge/AppOnConfiguration.h"
#include "core/utils/Multicast.h"
#include "services/ad/AdType.h"
#include "services/analytics/MobileAnalytics.h"

namespace MobileApp {

// The advert requests to the host, and the host's advert callbacks as one event.
class MobileAd {
public:
    using AdActionEvent = Utils::Multicast<int32_t, AdType, const std::string&>;

    // Listens to the host's callbacks; once, after the bridge is up.
    static void Init();

    static void LoadAd(int32_t position);
    static void Load2ShowAd(int32_t position, const std::string& json);
    static void SetBannerVisible(int32_t position, bool visible);
    // The impression report of the advert event; the builder goes back to the pool.
    static void AdPageShow(int32_t position, Analytics::MobileAnalytics& adEvent);
    // True when the host shows the advert now.
    static bool ShowAd(int32_t position, Analytics::MobileAnalytics& adEvent);

    // Every advert callback: position, kind, payload.
    static AdActionEvent& OnAdAction();
    static void OnAction(const AppOnConfiguration& callback);
};

}  // namespace MobileApp
