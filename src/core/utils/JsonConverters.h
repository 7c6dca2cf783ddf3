#pragma once

#include <string>

#include "core/utils/Color.h"
#include "core/utils/Vector2Int.h"
#include "core/utils/Vector3Int.h"
#include "platform/engine/Vec.h"
#include "platform/json/JsonRecord.h"

// Vectors and colours in JSON as the texts of EngineExtension: "(1, 5)", "#RRGGBBAA". Reading takes any
// text those parsers take (a text of the wrong shape reads as the zero vector or white, as they give);
// a value that is not a text is a type error. Null is absent, as everywhere in the record mapping.

namespace Utils::Extension {

struct Vector2IntJsonConverter {
    static bool Read(const platform::Json& json, Vector2Int& value, std::string& error);
    static platform::Json Write(const Vector2Int& value);
};

struct Vector2JsonConverter {
    static bool Read(const platform::Json& json, platform::Vec2& value, std::string& error);
    static platform::Json Write(const platform::Vec2& value);
};

struct Vector3IntJsonConverter {
    static bool Read(const platform::Json& json, Vector3Int& value, std::string& error);
    static platform::Json Write(const Vector3Int& value);
};

struct Vector3JsonConverter {
    static bool Read(const platform::Json& json, platform::Vec3& value, std::string& error);
    static platform::Json Write(const platform::Vec3& value);
};

struct ColorJsonConverter {
    static bool Read(const platform::Json& json, Color& value, std::string& error);
    static platform::Json Write(const Color& value);
};

}  // namespace Utils::Extension

template <>
struct platform::JsonConverter<Utils::Vector2Int> : Utils::Extension::Vector2IntJsonConverter {};
template <>
struct platform::JsonConverter<platform::Vec2> : Utils::Extension::Vector2JsonConverter {};
template <>
struct platform::JsonConverter<Utils::Vector3Int> : Utils::Extension::Vector3IntJsonConverter {};
template <>
struct platform::JsonConverter<platform::Vec3> : Utils::Extension::Vector3JsonConverter {};
template <>
struct platform::JsonConverter<Utils::Color> : Utils::Extension::ColorJsonConverter {};
