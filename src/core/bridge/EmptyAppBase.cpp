/*
 * Answers bridge calls with fixed values chosen by key, and plays advert events to the listeners
 * for two of the keys. The events go out through Send before the triggering call returns. Keys
 * without an answer of their own get false from EvaluateCondition and the MobileDefault values
 * from the Retrieve calls.
 */
#include "core/bridge/EmptyAppBase.h"

#include "core/bridge/MobileConst.h"
#include "core/bridge/MobileDefault.h"
#include "platform/engine/UrlOpener.h"

namespace MobileApp {

using DefaultNamespace::MobileDefault;

// Listeners run at once on the caller's thread, with an empty text. An exception from one reaches
// the caller and skips the rest.
void EmptyAppBase::Send(const std::string& key, int32_t position) {
    for (auto& action : _actions) action(AppOnConfiguration(key, position, ""));
}

void EmptyAppBase::ExecuteRequest(const std::string& key, int32_t intValue, bool, const std::string&) {
    if (key != MobileConst::Load2ShowAD()) return;
    // Every listener receives one event before the next is sent. With two listeners and intValue
    // 3, that makes six calls, each carrying 3.
    Send(MobileConst::ADDisplayed(), intValue);
    Send(MobileConst::ADRewarded(), intValue);
    Send(MobileConst::ADClosed(), intValue);
}

bool EmptyAppBase::EvaluateCondition(const std::string& key, int32_t intValue, const std::string&) {
    // This key plays no rewarded event, and the answer is false even though the events were sent.
    if (key == MobileConst::CallShowAD()) {
        Send(MobileConst::ADDisplayed(), intValue);
        Send(MobileConst::ADClosed(), intValue);
        return false;
    }
    return key == MobileConst::IsADCacheExisted() || key == MobileConst::IsADCacheExistedForFrequently() ||
           key == MobileConst::IsNetworkAvailable() || key == MobileConst::IsServerTimestampUpdated() ||
           key == MobileConst::IsRemoteConfigBoolValue();
}

// The offline bridge knows no pages: the opener refuses the empty address with a warning.
bool EmptyAppBase::NavigateTo(const std::string& key, const std::string&, int32_t) {
    if (key == MobileConst::OpenPrivacyPage() || key == MobileConst::OpenTermsServicePage())
        platform::UrlOpener::Open("");
    return true;
}

int32_t EmptyAppBase::RetrieveIntValue(const std::string& key, int32_t, const std::string&) {
    return key == MobileConst::GetNorchHeightPx() ? 120 : MobileDefault::DefaultINT;
}

std::string EmptyAppBase::RetrieveString(const std::string& key, int32_t, const std::string&) {
    if (key == MobileConst::GetLanguageCode()) return "en";
    if (key == MobileConst::GetCountryCode() || key == MobileConst::GetServerCountryCode()) return "US";
    if (key == MobileConst::GetAppName()) return "EngineGame";
    return MobileDefault::DefaultString;
}

float EmptyAppBase::RetrieveFloat(const std::string&, int32_t, const std::string&) {
    return MobileDefault::DefaultFloat;
}

}  // namespace MobileApp
