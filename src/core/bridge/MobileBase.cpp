/*
 * Holds the one bridge in use and sends the game's calls through it. Init chooses the bridge; the
 * general calls check that there is one and otherwise do nothing or return a fixed result. The
 * named helpers at the end only fill in a key and arguments for a general call, so they share that
 * behaviour before Init.
 */
#include "core/bridge/MobileBase.h"

#include "core/bridge/AndroidAppBase.h"
#include "core/bridge/EmptyAppBase.h"
#include "core/bridge/MobileConst.h"
#include "core/bridge/MobileDefault.h"
#include "platform/engine/Log.h"

namespace MobileApp {

using DefaultNamespace::MobileDefault;

void MobileBase::Init(bool isEmpty) {
    // A bridge put in place by UseForTests also makes Init return here.
    if (_appBase) return;
    if (isEmpty) {
        _appBase = std::make_unique<EmptyAppBase>();
    } else {
        // When the constructor throws, the assignment has not happened, so the pointer is still
        // empty and the offline bridge fills it.
        try {
            _appBase = std::make_unique<AndroidAppBase>();
        } catch (const std::exception& e) {
            platform::Log::Error(std::string("The Java bridge cannot be built, the game runs with the offline bridge: ") +
                       e.what());
            _appBase = std::make_unique<EmptyAppBase>();
        }
    }
    // Looks at the object built, not at isEmpty, so the fallback after a failed Java build gives
    // the warning too.
    if (dynamic_cast<EmptyAppBase*>(_appBase.get()))
        platform::Log::Warning(std::string(_appBase->TypeName()) + "--Version:SDK_18.4.2");
    else
        platform::Log::Info("The Java bridge is built from the host's description");
}

void MobileBase::On(const std::string& key, int32_t intValue, const std::string& strValue) {
    if (_appBase) _appBase->HandleEvent(key, intValue, strValue);
}

void MobileBase::Do(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue) {
    if (_appBase) _appBase->ExecuteRequest(key, intValue, boolValue, strValue);
}

bool MobileBase::Is(const std::string& key, int32_t intValue, const std::string& strValue) {
    // With no bridge the test stops at the pointer and the answer is false.
    return _appBase && _appBase->EvaluateCondition(key, intValue, strValue);
}

bool MobileBase::Open(const std::string& key, const std::string& strValue, int32_t intValue) {
    // The text goes before the number here, the reverse of Is and On.
    return _appBase && _appBase->NavigateTo(key, strValue, intValue);
}

void MobileBase::Set(const std::string& key, int32_t intValue, bool boolValue, const std::string& strValue,
                     const BridgeObject& anyObject) {
    if (_appBase) _appBase->SetProperty(key, intValue, boolValue, strValue, anyObject);
}

int32_t MobileBase::GetInt(const std::string& key, int32_t intValue, const std::string& strValue) {
    // The default stands in only for a missing bridge; a bridge in place supplies its own value.
    return _appBase ? _appBase->RetrieveIntValue(key, intValue, strValue) : MobileDefault::DefaultINT;
}

std::string MobileBase::GetString(const std::string& key, int32_t intValue, const std::string& strValue) {
    return _appBase ? _appBase->RetrieveString(key, intValue, strValue) : MobileDefault::DefaultString;
}

float MobileBase::GetFloat(const std::string& key, int32_t intValue, const std::string& strValue) {
    return _appBase ? _appBase->RetrieveFloat(key, intValue, strValue) : MobileDefault::DefaultFloat;
}

void MobileBase::AddAction(BridgeListener listener) {
    // A listener added before Init is dropped, not kept for later, so registration has to follow
    // Init.
    if (_appBase) _appBase->RegisterAction(std::move(listener));
}

void MobileBase::OnGameEnter() { Do(MobileConst::EnterHome(), 0, false, ""); }

void MobileBase::OpenInappRatingDialog() { On(MobileConst::AndroidInAppRate(), 0, ""); }

bool MobileBase::OpenPrivacyPage(const std::string&) { return Open(MobileConst::OpenPrivacyPage(), "", 0); }

void MobileBase::OpenTermsServicePage(const std::string&) { Open(MobileConst::OpenTermsServicePage(), "", 0); }

// The address does travel here, as the text argument.
void MobileBase::OpenEmailFeedback(const std::string& address) { Open(MobileConst::OpenEmailFeedback(), address, 0); }

std::string MobileBase::GetLanguageCode() { return GetString(MobileConst::GetLanguageCode(), 0, ""); }

std::string MobileBase::GetCountryCode() { return GetString(MobileConst::GetCountryCode(), 0, ""); }

std::string MobileBase::GetStringConfig(const std::string& key) {
    // The bridge key is fixed and the caller's key goes as the text argument.
    return GetString(MobileConst::GetJsonConfigStringValue(), 0, key);
}

void MobileBase::SetUserConsent(bool consent) {
    // Consent is carried by the number, 1 or 0; the boolean is false in both cases and tells
    // nothing.
    Set(MobileConst::SetUserConsent(), consent ? 1 : 0, false, "", std::monostate{});
}

}  // namespace MobileApp
