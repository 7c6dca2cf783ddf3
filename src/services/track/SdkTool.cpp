#include "services/track/SdkTool.h"

namespace SDK {

void SdkTool::PerformanceTrack(const std::string& /*name*/, bool /*needStartTrack*/) {}

}  // namespace SDK
