/*
 * Turns the bridge's untyped remote configuration into typed values with defaults, and passes two
 * host notices on to waiting actions. Each getter asks the bridge by name and swaps the "no value"
 * answer for the caller's default, except the boolean one, which returns the answer as it is.
 * OnAction is the listener that Init registers.
 */
#include "services/ab/MobileAb.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "core/bridge/MobileBase.h"
#include "core/bridge/MobileConst.h"
#include "core/bridge/MobileDefault.h"

namespace MobileApp {

namespace {

using DefaultNamespace::MobileDefault;

// The engine's float comparison: equal within a relative epsilon, or within a few of the smallest
// positive floats near zero.
bool Approximately(float a, float b) {
    // For -1 and -1.0000005 the tolerance is about 0.000001 and the gap about 0.0000005, so they
    // count as equal.
    return std::fabs(b - a) <
           std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8.0f);
}

// Ordinal comparison ignoring case (ASCII), as the host's keys are.
bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    // The size test comes first because std::equal reads as many characters of b as a has. The
    // unsigned char parameters matter too: tolower is undefined for negative values other than
    // EOF.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

void MobileAb::Init() {
    if (_registered) return;
    _registered = true;
    MobileBase::AddAction(&MobileAb::OnAction);
}

int MobileAb::GetAbIntValue(const std::string& name, int defaultValue) {
    const int value = MobileBase::GetInt(MobileConst::GetRemoteConfigINTValue(), 0, name);
    // A remote value that really equals DefaultINT can't be told from a missing one, so it gives
    // the default as well.
    return value == MobileDefault::DefaultINT ? defaultValue : value;
}

float MobileAb::GetAbFloatValue(const std::string& name, float defaultValue) {
    const float value = MobileBase::GetFloat(MobileConst::GetRemoteConfigFloatValue(), 0, name);
    return Approximately(value, MobileDefault::DefaultFloat) ? defaultValue : value;
}

std::string MobileAb::GetAbStringValue(const std::string& name, const std::string& defaultValue) {
    std::string value = MobileBase::GetString(MobileConst::GetRemoteConfigStringValue(), 0, name);
    return value.empty() ? defaultValue : value;
}

bool MobileAb::GetAbBooleanValue(const std::string& name) {
    return MobileBase::Is(MobileConst::IsRemoteConfigBoolValue(), 0, name);
}

void MobileAb::OnAction(const AppOnConfiguration& configuration) {
    if (EqualsIgnoreCase(configuration.Key, MobileConst::RemoteConfigSuc())) {
        for (const auto& action : _abActions) action();
    } else if (EqualsIgnoreCase(configuration.Key, MobileConst::ServerTimestampUpdateSuc())) {
        // Set before the actions run, so an action that asks HadInitNtpTime already sees true.
        _hadInitNtpTime = true;
        for (const auto& action : _ntpActions) action();
    }
}

void MobileAb::ResetForTests() {
    _registered = false;
    _hadInitNtpTime = false;
}

}  // namespace MobileApp
