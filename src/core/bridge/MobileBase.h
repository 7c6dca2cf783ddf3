#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/bridge/IAppBase.h"

namespace MobileApp {

// The game's way to the Java layer: every call forwards to the bridge in use. Before Init the calls
// answer the bridge's no-value results.
class MobileBase {
public:
    // Once: the Java host's bridge, or the offline bridge when `isEmpty` (or when the Java bridge
    // cannot be built: the reason is logged once). Later calls do nothing.
    static void Init(bool isEmpty);

    static void On(const std::string& key, int32_t intValue, const std::string& strValue);
    static void Do(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue);
    static bool Is(const std::string& key, int32_t intValue, const std::string& strValue);
    static bool Open(const std::string& key, const std::string& strValue, int32_t intValue);
    static void Set(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue,
                    const BridgeObject& anyObject);
    static int32_t GetInt(const std::string& key, int32_t intValue, const std::string& strValue);
    static std::string GetString(const std::string& key, int32_t intValue, const std::string& strValue);
    static float GetFloat(const std::string& key, int32_t intValue, const std::string& strValue);
    static void AddAction(BridgeListener listener);

    // Tells the Java layer that loading is over and the game has been entered.
    static void OnGameEnter();
    static void OpenInappRatingDialog();
    // The host knows the pages: the address is not passed on.
    static bool OpenPrivacyPage(const std::string& url);
    static void OpenTermsServicePage(const std::string& url);
    static void OpenEmailFeedback(const std::string& address);
    static std::string GetLanguageCode();
    static std::string GetCountryCode();
    static std::string GetStringConfig(const std::string& key);
    static void SetUserConsent(bool consent);

    static IAppBase* AppBase() { return _appBase.get(); }
    static void ResetForTests() { _appBase.reset(); }
    static void UseForTests(std::unique_ptr<IAppBase> appBase) { _appBase = std::move(appBase); }

private:
    static inline std::unique_ptr<IAppBase> _appBase;
};

}  // namespace MobileApp
