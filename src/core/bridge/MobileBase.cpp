#include "core/bridge/MobileBase.h"

namespace MobileApp {

void MobileBase::Init(bool /*useEmptyBridge*/) {}

std::string MobileBase::GetLanguageCode() { return {}; }

void MobileBase::OnGameEnter() {}

bool MobileBase::OpenPrivacyPage(const std::string& /*url*/) { return false; }

void MobileBase::OpenTermsServicePage(const std::string& /*url*/) {}

}  // namespace MobileApp
