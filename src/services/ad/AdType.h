#pragma once

namespace MobileApp {

// The kinds of advert callback the host sends.
enum class AdType : int {
    ADLoaded = 0,
    AdDisplayed = 1,
    AdReceivedReward = 2,
    ADClosed = 3,
    AdDisplayFailed = 4,
    AdClicked = 5
};

}  // namespace MobileApp
