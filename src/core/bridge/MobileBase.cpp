#include "core/bridge/MobileBase.h"

namespace MobileApp {

void MobileBase::Init(bool /*useEmptyBridge*/) {}

std::string MobileBase::GetLanguageCode() { return {}; }

void MobileBase::OnGameEnter() {}

}  // namespace MobileApp
