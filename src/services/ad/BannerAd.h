#pragma once

#include <cstdint>
#include <string>

#include "services/ad/AdBase.h"
#include "services/analytics/MobileAnalytics.h"

namespace MobileApp {

// The banner (host position 4). Until the host reports it displayed, every show asks the host to load
// and show it; visibility requests follow only changes.
class BannerAd : public AdBase {
public:
    BannerAd(std::string name, bool isTop);

    // Screen pixels kept free around the banner, sent with the next load-and-show request.
    void SetMargin(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void SetVisible(bool visible, const Analytics::MobileAnalytics::Pairs& pairs = {});
    bool HasVisible() const { return _hasVisible; }

    void ResetForTests();

protected:
    void OnAdShow(const std::string& payload) override;

private:
    std::string Request(const Analytics::MobileAnalytics::Pairs& pairs) const;

    bool _isTop;
    bool _hasLoading = false;
    bool _hasVisible = false;
    int32_t _marginLeft = 0, _marginRight = 0, _marginTop = 0, _marginBottom = 0;
};

}  // namespace MobileApp
