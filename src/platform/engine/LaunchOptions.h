#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Launch settings that reach services started later (the desktop host reads its answers file).
struct LaunchOptions {
    static inline std::string hostConfig;
    // A larger host configuration is not read, by the host nor by the game: it is a few hundred bytes.
    static constexpr std::uintmax_t MaxHostConfigBytes = 1 << 20;
};

}  // namespace platform
