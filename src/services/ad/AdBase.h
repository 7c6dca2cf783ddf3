#pragma once

#include <cstdint>
#include <string>

#include "core/utils/Multicast.h"
#include "services/ad/AdType.h"

namespace MobileApp {

// One advert placement: the host's position and the placement's name. It hears the host's callbacks
// for its position; all but loaded only while it may invoke (an advert of its own was asked for).
class AdBase {
public:
    AdBase(int32_t positionId, std::string name);
    virtual ~AdBase();
    AdBase(const AdBase&) = delete;
    AdBase& operator=(const AdBase&) = delete;

    // Stops listening to the callbacks.
    virtual void Dispose();

    const std::string& Name() const { return _name; }
    void SetCanInvoke(bool canInvoke) { _canInvoke = canInvoke; }
    bool CanInvoke() const { return _canInvoke; }
    double Ecpm() const { return _ecpm; }

    void OnBack(int32_t position, AdType type, const std::string& payload);

    const int32_t PositionId;

protected:
    virtual void OnAdLoaded() {}
    virtual void OnAdDisplayFailed() {}
    virtual void OnAdShow(const std::string& /*payload*/) {}
    virtual void OnAdClicked() {}
    virtual void OnADClosed() {}
    virtual void OnAdReceivedReward(double /*ecpm*/) {}
    virtual void OnAdReceivedRewardPrice(const std::string& /*payload*/) {}

    // Back to the state of a placement nobody has used.
    void ResetState();

    bool _canInvoke = false;

private:
    std::string _name;
    double _ecpm = 0;
    Utils::Multicast<int32_t, AdType, const std::string&>::Token _subscription;
};

}  // namespace MobileApp
