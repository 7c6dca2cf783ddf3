/*
 * Gives these entry points bodies that ignore their arguments and return at once, the text getters
 * with an empty string and OpenPrivacyPage with false, without touching the bridge.
 */
#include "core/bridge/MobileBase.h"

namespace MobileApp {

void MobileBase::Init(bool /*useEmptyBridge*/) {}

std::string MobileBase::GetLanguageCode() { return {}; }

void MobileBase::OnGameEnter() {}

std::string MobileBase::GetCountryCode() { return {}; }

void MobileBase::SetUserConsent(bool /*consent*/) {}

bool MobileBase::OpenPrivacyPage(const std::string& /*url*/) { return false; }

void MobileBase::OpenTermsServicePage(const std::string& /*url*/) {}

void MobileBase::OpenInappRatingDialog() {}

void MobileBase::OpenEmailFeedback(const std::string& /*address*/) {}

}  // namespace MobileApp
