#include "services/analytics/MobileAnalytics.h"

namespace MobileApp::Analytics {

void MobileAnalytics::Track512Commit(const std::string& /*name*/, const std::optional<std::string>& /*value1*/,
                                     const std::optional<std::string>& /*value2*/, const Pairs& /*pairs*/) {}

}  // namespace MobileApp::Analytics
