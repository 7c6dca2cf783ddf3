#include "services/ad/MobileAd.h"

namespace SDK::AD {

void MobileAd::Load2ShowAd(int /*adType*/, const std::string& /*placement*/) {}

}  // namespace SDK::AD
