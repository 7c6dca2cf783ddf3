#pragma once

#include <string>

namespace platform {

// Launch settings that reach services started later (the desktop host reads its answers file).
struct LaunchOptions {
    static inline std::string hostConfig;
};

}  // namespace platform
