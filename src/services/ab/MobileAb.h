#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/bridge/AppOnConfiguration.h"

namespace MobileApp {

// Typed remote values from the host's remote configuration; the bridge's "no value" answers become
// the caller's defaults.
class MobileAb {
public:
    // Registers the callback listener with the bridge, the first time only.
    static void Init();

    // The default when the host answers -1.
    static int GetAbIntValue(const std::string& name, int defaultValue);
    // The default when the host answers approximately -1.0.
    static float GetAbFloatValue(const std::string& name, float defaultValue);
    // The default when the host answers an empty text.
    static std::string GetAbStringValue(const std::string& name, const std::string& defaultValue);
    static bool GetAbBooleanValue(const std::string& name);

    // Runs the actions waiting for the remote configuration or the server time.
    static void OnAction(const AppOnConfiguration& configuration);

    static bool HadInitNtpTime() { return _hadInitNtpTime; }
    static void ResetForTests();

private:
    static inline bool _registered = false;
    static inline std::vector<std::function<void()>> _abActions;
    static inline std::vector<std::function<void()>> _ntpActions;
    static inline bool _hadInitNtpTime = false;
};

}  // namespace MobileApp
