/*
 * Drives the banner through load-and-show requests and visibility switches. SetVisible sends the
 * full request, with margins and event data, until OnAdShow has recorded a display; after that it
 * only toggles visibility.
 */
#include "services/ad/BannerAd.h"

#include <utility>

#include "services/ad/MobileAd.h"

namespace MobileApp {

BannerAd::BannerAd(std::string name, bool isTop) : AdBase(4, std::move(name)), _isTop(isTop) {}

void BannerAd::SetMargin(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    _marginLeft = left;
    _marginTop = top;
    _marginRight = right;
    _marginBottom = bottom;
}

std::string BannerAd::Request(const Analytics::MobileAnalytics::Pairs& pairs) const {
    platform::Json request = platform::Json::object();
    request["isTop"] = _isTop;
    request["marginLeft"] = _marginLeft;
    request["marginRight"] = _marginRight;
    request["marginTop"] = _marginTop;
    request["marginBottom"] = _marginBottom;
    request["event"] = Analytics::MobileAnalytics::GetAdEvent(Name(), pairs).ToJsonAndRelease();
    // The replace handler swaps invalid UTF-8 for a substitute character, where the default would
    // throw.
    return request.dump(-1, ' ', false, platform::Json::error_handler_t::replace);
}

void BannerAd::SetVisible(bool visible, const Analytics::MobileAnalytics::Pairs& pairs) {
    // Stands ahead of the no-change test, so a repeated show still asks again while no display has
    // been reported.
    if (visible && !_hasLoading) {
        const std::string request = Request(pairs);
        // Set before the request, since OnBack would drop a displayed callback that arrived while
        // this was false.
        _canInvoke = true;
        MobileAd::Load2ShowAd(PositionId, request);
    }
    if (visible == _hasVisible) return;
    if (visible) {
        _hasVisible = true;
        _canInvoke = true;
        MobileAd::SetBannerVisible(PositionId, true);
    } else {
        MobileAd::SetBannerVisible(PositionId, false);
        _hasVisible = false;
        // A displayed callback arriving after this is ignored, so _hasLoading stays as it was.
        _canInvoke = false;
    }
}

void BannerAd::OnAdShow(const std::string& /*payload*/) { _hasLoading = true; }

void BannerAd::ResetForTests() {
    ResetState();
    _hasLoading = false;
    _hasVisible = false;
    SetMargin(0, 0, 0, 0);
}

}  // namespace MobileApp
