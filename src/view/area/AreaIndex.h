#pragma once

#include <cstddef>
#include <string>

#include "platform/engine/Log.h"

namespace AreaIndex {

// True for 0 <= index < count; otherwise logs "<call>: <what> <index> out of range 0..<count - 1>".
inline bool Check(const char* call, const char* what, int index, std::size_t count) {
    if (index >= 0 && static_cast<std::size_t>(index) < count) return true;
    platform::Log::Error(std::string(call) + ": " + what + " " + std::to_string(index) + " out of range" +
                         (count ? " 0.." + std::to_string(count - 1) : std::string(" (none)")));
    return false;
}

// Logs "<call>: <what> <index> is empty".
inline void Empty(const char* call, const char* what, int index) {
    platform::Log::Error(std::string(call) + ": " + what + " " + std::to_string(index) + " is empty");
}

}  // namespace AreaIndex
