/*
 * Answers the bridge with nothing: Init has no effect and the language code is empty.
 */
#include "services/MobileBase.h"

namespace MobileApp {

void MobileBase::Init(bool /*useEmptyBridge*/) {}

std::string MobileBase::GetLanguageCode() { return {}; }

}  // namespace MobileApp
