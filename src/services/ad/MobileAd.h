#pragma once

#include <string>

namespace SDK::AD {

// Advert calls straight to the Java layer's advert network.
class MobileAd {
public:
    // Loads an advert of the kind and shows it as soon as it is ready.
    static void Load2ShowAd(int adType, const std::string& placement);
};

}  // namespace SDK::AD
