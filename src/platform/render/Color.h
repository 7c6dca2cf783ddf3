/*
 * Holds a plain colour value and a parser that accepts hex text whole or not at all.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// 8-bit RGBA, not premultiplied.
struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color&) const = default;
};

// "#RRGGBB" or "#RRGGBBAA" (either case); nothing for any other text.
inline std::optional<Color> ColorFromHex(std::string_view text) {
    // Past the '#', either length leaves an even number of digits, so text[i + 1] below stays in
    // range.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Alpha starts at 255, so the short form is opaque: "#FF8000" gives 255, 128, 0, 255.
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        const int hi = digit(text[i]), lo = digit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[c] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace platform
