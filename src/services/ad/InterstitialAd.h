#pragma once

#include <functional>
#include <string>

#include "services/ad/AdBase.h"
#include "services/analytics/MobileAnalytics.h"

namespace MobileApp {

// A full-screen advert placement (host position 2). It listens from CheckShow until the host reports
// the advert closed or failed, or refuses to show it.
class InterstitialAd : public AdBase {
public:
    explicit InterstitialAd(std::string name);

    // The impression report; always true.
    bool PreShow(const Analytics::MobileAnalytics::Pairs& pairs = {});
    // Asks the host to show the advert now; the close action runs when a shown one closes.
    bool CheckShow(std::function<void()> closeAction = {}, const Analytics::MobileAnalytics::Pairs& pairs = {});

    void ResetForTests();

protected:
    void OnADClosed() override;
    void OnAdDisplayFailed() override;

private:
    std::function<void()> _closeAction;
};

}  // namespace MobileApp
