#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace MobileApp::Analytics {

// The analytics events that leave through the bridge.
class MobileAnalytics {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    // One event of report source 512: eb_key1 and eb_key2 when given, then the pairs in order.
    static void Track512Commit(const std::string& name, const std::optional<std::string>& value1,
                               const std::optional<std::string>& value2, const Pairs& pairs = {});
};

}  // namespace MobileApp::Analytics
