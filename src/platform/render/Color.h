#pragma once

#include <cstdint>

namespace platform {

// 8-bit RGBA, not premultiplied.
struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color&) const = default;
};

}  // namespace platform
