/*
 * Gives all numeric fallbacks the same value, -1, so a caller cannot tell a missing answer from a
 * real -1.
 */
#pragma once

#include <cstdint>
#include <string>

namespace DefaultNamespace {

// The bridge's "no value" answers.
struct MobileDefault {
    static constexpr int32_t DefaultINT = -1;
    static constexpr float DefaultFloat = -1.0f;
    static constexpr double DefaultDouble = -1.0;
    static constexpr int64_t DefaultLong = -1;
    static inline const std::string DefaultString;
};

}  // namespace DefaultNamespace
