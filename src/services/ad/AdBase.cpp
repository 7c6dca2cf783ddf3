/*
 * Routes the host's advert callbacks to one placement's virtual hooks. The constructor subscribes
 * to MobileAd's event, which calls OnBack for callbacks of any position; OnBack drops those for
 * other positions and, except for loaded, those that come while _canInvoke is false. Subclasses
 * set that flag when they ask for an advert, and a close or a failed display clears it.
 */
#include "services/ad/AdBase.h"

#include <utility>

#include "platform/engine/Log.h"
#include "platform/json/JsonRecord.h"
#include "services/ad/MobileAd.h"

namespace MobileApp {

namespace {

// The "ecpm" number of a reward payload; a payload the host garbled is logged and reads as 0.
double ReadEcpm(const std::string& payload) {
    if (payload.empty()) return 0;
    // With exceptions switched off, broken JSON gives a discarded value, which is not an object
    // and so ends at the warning below.
    const platform::Json object = platform::Json::parse(payload, nullptr, false);
    if (object.is_object()) {
        const auto ecpm = object.find("ecpm");
        if (ecpm != object.end() && ecpm->is_number()) return ecpm->get<double>();
    }
    platform::Log::Warning("Advert reward without a readable ecpm, taken as 0: " + payload);
    return 0;
}

}  // namespace

// The handler captures this, so the object must not be copied or moved while subscribed.
AdBase::AdBase(int32_t positionId, std::string name)
    : PositionId(positionId),
      _name(std::move(name)),
      _subscription(MobileAd::OnAdAction().Add(
          [this](int32_t position, AdType type, const std::string& payload) { OnBack(position, type, payload); })) {}

// Within a destructor the call reaches this class's own Dispose, not a subclass override.
AdBase::~AdBase() { Dispose(); }

void AdBase::Dispose() { _subscription.Reset(); }

void AdBase::OnBack(int32_t position, AdType type, const std::string& payload) {
    if (position != PositionId) return;
    if (type == AdType::ADLoaded) {
        OnAdLoaded();
        return;
    }
    if (!_canInvoke) return;
    switch (type) {
    case AdType::AdDisplayed: OnAdShow(payload); break;
    case AdType::AdReceivedReward:
        // Stored before the hooks run, so Ecpm() is already current inside both.
        _ecpm = ReadEcpm(payload);
        OnAdReceivedReward(_ecpm);
        OnAdReceivedRewardPrice(payload);
        break;
    case AdType::ADClosed:
        OnADClosed();
        _canInvoke = false;
        break;
    case AdType::AdDisplayFailed:
        OnAdDisplayFailed();
        _canInvoke = false;
        break;
    case AdType::AdClicked: OnAdClicked(); break;
    case AdType::ADLoaded: break;
    }
}

void AdBase::ResetState() {
    _canInvoke = false;
    _ecpm = 0;
}

}  // namespace MobileApp
