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
    // The device's two-letter country code; empty when the Java layer gives none.
    static std::string GetCountryCode();
    // The player's privacy consent, for the Java layer's services.
    static void SetUserConsent(bool consent);
    // The host knows the pages: the address is not passed on.
    static bool OpenPrivacyPage(const std::string& url);
    static void OpenTermsServicePage(const std::string& url);
    static void OpenInappRatingDialog();
    static void OpenEmailFeedback(const std::string& address);
};

}  // namespace MobileApp
