/*
 * Checks how vectors and colours are read from text, and how the JSON converters use the same
 * bracketed and hex forms. Malformed text does not fail: a vector becomes zero and a colour
 * becomes white. In JSON, only a value of the wrong type makes the read fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils/EngineExtension.h"
#include "core/utils/JsonConverters.h"

namespace Utils::Extension {
namespace {

using platform::Vec2;
using platform::Vec3;

TEST(EngineExtensionTest, VectorTexts) {
    // Each text goes through all four parsers, so a row also states what the parsers of the other
    // size return: an empty {} is the zero vector that a wrong number of parts gives.
    struct Case {
        const char* text;
        Vector2Int int2;
        Vec2 float2;
        Vector3Int int3;
        Vec3 float3;
    };
    // A part that cannot be read becomes 0 on its own and leaves its neighbours alone: "(3,x)"
    // gives (3, 0). The int parsers reject "2e1" in this way, while the float parsers read it as
    // 20.
    const Case cases[] = {
        {"(3,7)", {3, 7}, {3, 7}, {}, {}},
        {"(3,x)", {3, 0}, {3, 0}, {}, {}},
        {"( 1 , -2 )", {1, -2}, {1, -2}, {}, {}},
        {"(1.5,2.25)", {0, 0}, {1.5f, 2.25f}, {}, {}},
        {"(3,7,1)", {}, {}, {3, 7, 1}, {3, 7, 1}},
        {"(0.5,,-100)", {}, {}, {0, 0, -100}, {0.5f, 0, -100}},
        {"(1,2e1,3)", {}, {}, {1, 0, 3}, {1, 20, 3}},
        {"3,7", {}, {}, {}, {}},
        {"(3,7", {}, {}, {}, {}},
        {"()", {}, {}, {}, {}},
        {"(", {}, {}, {}, {}},
        {"", {}, {}, {}, {}},
        {"(1,2,3,4)", {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetVector2Int(c.text), c.int2) << c.text;
        EXPECT_EQ(GetVector2(c.text), c.float2) << c.text;
        EXPECT_EQ(GetVector3Int(c.text), c.int3) << c.text;
        EXPECT_EQ(GetVector3(c.text), c.float3) << c.text;
    }
}

TEST(EngineExtensionTest, ColorTexts) {
    const Color white{1, 1, 1, 1};
    // Short forms double each digit, so the final 8 of "#0F08" is hex 88, or 136 of 255. Without
    // alpha digits the colour is opaque.
    const std::pair<const char*, Color> cases[] = {
        {"#FF0000", {1, 0, 0, 1}},
        {"#00ff0080", {0, 1, 0, 128 / 255.0f}},
        {"#F00", {1, 0, 0, 1}},
        {"#0F08", {0, 1, 0, 136 / 255.0f}},
        {"Navy", {0, 0, 128 / 255.0f, 1}},
        {"black", {0, 0, 0, 1}},
        {"#12345", white},
        {"#GG0000", white},
        {"FF0000", white},
        {"", white},
        {"#", white},
        {"chartreuse-ish", white},
    };
    for (const auto& [text, color] : cases) EXPECT_EQ(GetColor(text), color) << text;
}

struct ActivityRow {
    std::string Name;
    // The 9s differ from zero, so a field that was left untouched can be told from one that was
    // read as the zero vector.
    Vector2Int Levels{9, 9};
    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("Levels", Levels);
    }
};

TEST(JsonConvertersTest, ReadsBracketedLevelRanges) {
    std::vector<ActivityRow> rows;
    std::string error;
    ASSERT_TRUE(platform::JsonFromText(
        R"json([{"Name":"a","Levels":"(1,5)"},{"Name":"b","Levels":null},{"Name":"c","Levels":"1,5"}])json", rows,
        &error))
        << error;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Levels, (Vector2Int{1, 5}));
    EXPECT_EQ(rows[1].Levels, (Vector2Int{9, 9})) << "null is absent";
    EXPECT_EQ(rows[2].Levels, (Vector2Int{0, 0})) << "a text of the wrong shape is the zero vector";

    ActivityRow row;
    EXPECT_FALSE(platform::JsonFromText(R"({"Levels":15})", row, &error));
    EXPECT_EQ(error, "Levels: expected string");
}

TEST(JsonConvertersTest, WritesWhatItReadsBack) {
    // The decay strips const and the reference from the deduced type, so copy is a fresh, writable
    // value. Equality is exact, so floats such as 1e-7f must be written with enough digits.
    const auto roundTrip = [](const auto& value) {
        auto copy = std::decay_t<decltype(value)>{};
        EXPECT_TRUE(platform::JsonRead(platform::JsonWrite(value), copy));
        return copy;
    };
    EXPECT_EQ(platform::JsonWrite(Vector2Int{1, 5}), "(1, 5)");
    EXPECT_EQ(roundTrip(Vector2Int{-1, 5}), (Vector2Int{-1, 5}));
    EXPECT_EQ(roundTrip(Vector3Int{1, 2, 3}), (Vector3Int{1, 2, 3}));
    EXPECT_EQ(roundTrip(Vec2{0.1f, -2.5f}), (Vec2{0.1f, -2.5f}));
    EXPECT_EQ(roundTrip(Vec3{1e-7f, 3, 1e20f}), (Vec3{1e-7f, 3, 1e20f}));
    // The half channel is 127.5 of 255 and is written as hex 80, or 128. Colours are kept in 8
    // bits a channel, which is why the round trip below uses only 0 and 1.
    EXPECT_EQ(platform::JsonWrite(Color{1, 0, 0.5f, 1}), "#FF0080FF");
    EXPECT_EQ(roundTrip(Color{0, 1, 0, 0}), (Color{0, 1, 0, 0}));
    EXPECT_EQ(platform::JsonWrite(std::optional<Vector2Int>()), nullptr) << "no value writes null";
}

}  // namespace
}  // namespace Utils::Extension
