#pragma once

#include <cstdint>

namespace Utils {

// Transforms and rigid bodies share one registry of manual tweens, so their ids come from one count:
// never reused, unlike an address or a hash code.
inline uint64_t NextSceneTargetId() {
    static uint64_t last = 0;
    return ++last;
}

}  // namespace Utils
