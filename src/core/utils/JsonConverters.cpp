/*
 * Maps vectors and colours to JSON strings and back. Each Read passes its EngineExtension parser
 * to ReadText, which adds the type check those parsers lack. The vector writers go through
 * Bracketed, which picks the Number overload by component type, while colours are written as
 * hexadecimal bytes through Channel.
 */
#include "core/utils/JsonConverters.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/utils/EngineExtension.h"

namespace Utils::Extension {
namespace {

// Fails only on a JSON value that is not a string, and then leaves value as it was. A malformed
// string still returns true, since the parsers answer it with their default.
template <class T, class ParseText>
bool ReadText(const platform::Json& json, T& value, std::string& error, ParseText parse) {
    if (!json.is_string()) {
        error = "expected string";
        return false;
    }
    value = parse(json.get_ref<const std::string&>());
    return true;
}

// The shortest text that reads back as the same float.
std::string Number(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Keeps whole numbers exact: without this overload an int would convert to float, and 16777217
// would be written as 16777216.
std::string Number(int value) { return std::to_string(value); }

template <class... T>
std::string Bracketed(T... components) {
    std::string text = "(";
    // The fold runs left to right and clears the flag after the first component, so 1 and 5 give
    // "(1, 5)".
    bool first = true;
    ((text += (first ? "" : ", ") + Number(components), first = false), ...);
    return text + ")";
}

// Clamps to 0..255 and rounds to the nearest step: 0.5 gives 127.5, so 128. The clamp also keeps
// each channel at two hexadecimal digits in ColorJsonConverter::Write.
int Channel(float value) {
    if (!(value > 0)) return 0;  // NaN too
    return static_cast<int>(std::lround(std::min(value, 1.0f) * 255.0f));
}

}  // namespace

bool Vector2IntJsonConverter::Read(const platform::Json& json, Vector2Int& value, std::string& error) {
    return ReadText(json, value, error, [](const std::string& t) { return GetVector2Int(t); });
}

platform::Json Vector2IntJsonConverter::Write(const Vector2Int& value) { return Bracketed(value.x, value.y); }

bool Vector2JsonConverter::Read(const platform::Json& json, platform::Vec2& value, std::string& error) {
    return ReadText(json, value, error, [](const std::string& t) { return GetVector2(t); });
}

platform::Json Vector2JsonConverter::Write(const platform::Vec2& value) { return Bracketed(value.x, value.y); }

bool Vector3IntJsonConverter::Read(const platform::Json& json, Vector3Int& value, std::string& error) {
    return ReadText(json, value, error, [](const std::string& t) { return GetVector3Int(t); });
}

platform::Json Vector3IntJsonConverter::Write(const Vector3Int& value) { return Bracketed(value.x, value.y, value.z); }

bool Vector3JsonConverter::Read(const platform::Json& json, platform::Vec3& value, std::string& error) {
    return ReadText(json, value, error, [](const std::string& t) { return GetVector3(t); });
}

platform::Json Vector3JsonConverter::Write(const platform::Vec3& value) { return Bracketed(value.x, value.y, value.z); }

bool ColorJsonConverter::Read(const platform::Json& json, Color& value, std::string& error) {
    return ReadText(json, value, error, [](const std::string& t) { return GetColor(t); });
}

platform::Json ColorJsonConverter::Write(const Color& value) {
    // Holds "#", eight digits and the closing null.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", Channel(value.r), Channel(value.g), Channel(value.b),
                  Channel(value.a));
    return std::string(text);
}

}  // namespace Utils::Extension
