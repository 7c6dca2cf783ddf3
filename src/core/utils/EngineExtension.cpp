/*
 * Turns texts such as "(3,7)", "#F80" or "Teal" into vectors and colours, and answers bad text
 * with a fallback value instead of an error. The vector getters share one splitter, which checks
 * the brackets and the part count before a number is parsed; each part is then read by itself.
 * GetColor picks the hex or the name parser by the first character, and both give nothing on
 * failure, so the white fallback sits in one place.
 */
#include "core/utils/EngineExtension.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/utils/ClassExtension.h"
#include "platform/render/Color.h"

namespace Utils::Extension {
namespace {

// The parts between the brackets, when there are exactly N of them.
template <std::size_t N>
std::optional<std::array<std::string_view, N>> Parts(std::string_view text) {
    if (text.size() < 2 || text.front() != '(' || text.back() != ')') return std::nullopt;
    text = text.substr(1, text.size() - 2);
    std::array<std::string_view, N> parts;
    // For "(3,7)" and N = 2 the first pass stores "3" and cuts the text to "7"; the second finds
    // no comma, stores "7" and returns, as i + 1 is 2. With "(1,2,3)" the third pass stops at i =
    // 2, before it could write past the array.
    for (std::size_t i = 0;; ++i) {
        const std::size_t comma = text.find(',');
        if (i >= N) return std::nullopt;
        parts[i] = text.substr(0, comma);
        if (comma == std::string_view::npos) return i + 1 == N ? std::optional(parts) : std::nullopt;
        text.remove_prefix(comma + 1);
    }
}

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA": the short forms stand for each digit written twice.
std::optional<Color> ParseHex(std::string_view text) {
    std::string longForm(text);
    // The sizes count the "#": "#F80" has 4 characters and becomes "#FF8800". Other lengths go on
    // unchanged.
    if (text.size() == 4 || text.size() == 5) {
        longForm = "#";
        for (char digit : text.substr(1)) longForm.append(2, digit);
    }
    const std::optional<platform::Color> color = platform::ColorFromHex(longForm);
    if (!color) return std::nullopt;
    return Color{color->r / 255.0f, color->g / 255.0f, color->b / 255.0f, color->a / 255.0f};
}

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

constexpr NamedColor kNamedColors[] = {
    {"black", 0x000000},  {"silver", 0xC0C0C0}, {"gray", 0x808080},   {"white", 0xFFFFFF},
    {"maroon", 0x800000}, {"red", 0xFF0000},    {"purple", 0x800080}, {"fuchsia", 0xFF00FF},
    {"green", 0x008000},  {"lime", 0x00FF00},   {"olive", 0x808000},  {"yellow", 0xFFFF00},
    {"navy", 0x000080},   {"blue", 0x0000FF},   {"teal", 0x008080},   {"aqua", 0x00FFFF},
};

std::optional<Color> ParseName(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    for (const auto& named : kNamedColors) {
        if (named.name == lower) {
            return Color{((named.rgb >> 16) & 0xFF) / 255.0f, ((named.rgb >> 8) & 0xFF) / 255.0f,
                         (named.rgb & 0xFF) / 255.0f, 1.0f};
        }
    }
    return std::nullopt;
}

}  // namespace

Vector2Int GetVector2Int(std::string_view text) {
    const auto parts = Parts<2>(text);
    if (!parts) return {};
    return {GetInt((*parts)[0], 0), GetInt((*parts)[1], 0)};
}

platform::Vec2 GetVector2(std::string_view text) {
    const auto parts = Parts<2>(text);
    if (!parts) return {};
    return {GetFloat((*parts)[0], 0), GetFloat((*parts)[1], 0)};
}

Vector3Int GetVector3Int(std::string_view text) {
    const auto parts = Parts<3>(text);
    if (!parts) return {};
    return {GetInt((*parts)[0], 0), GetInt((*parts)[1], 0), GetInt((*parts)[2], 0)};
}

platform::Vec3 GetVector3(std::string_view text) {
    const auto parts = Parts<3>(text);
    if (!parts) return {};
    return {GetFloat((*parts)[0], 0), GetFloat((*parts)[1], 0), GetFloat((*parts)[2], 0)};
}

Color GetColor(std::string_view text) {
    // front() needs a non-empty text, so emptiness is tested first; an empty text matches no name
    // and ends as white.
    const std::optional<Color> color =
        !text.empty() && text.front() == '#' ? ParseHex(text) : ParseName(text);
    return color.value_or(Color{1, 1, 1, 1});
}

}  // namespace Utils::Extension
