#pragma once

#include <string>

namespace MobileApp {

// The bridge to the phone's Java layer; the desktop host answers it.
class MobileBase {
public:
    static void Init(bool useEmptyBridge);
    // The device's language code; empty (the bridge's no-value text) when the Java layer gives none.
    static std::string GetLanguageCode();
    // Tells the Java layer that loading is over and the game has been entered.
    static void OnGameEnter();
    // Shows the privacy policy; the Java layer is given no address. True when it was shown.
    static bool OpenPrivacyPage(const std::string& url);
    // Shows the terms of service; the Java layer is given no address.
    static void OpenTermsServicePage(const std::string& url);
};

}  // namespace MobileApp
