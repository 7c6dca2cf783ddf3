#pragma once

#include <string>

namespace SDK {

// Start-up timing reported to the host's performance monitor.
class SdkTool {
public:
    // Android only: the desktop has no performance monitor, so this does nothing here.
    static void PerformanceTrack(const std::string& name, bool needStartTrack);
};

}  // namespace SDK
