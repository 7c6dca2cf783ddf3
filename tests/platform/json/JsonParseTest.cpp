#include "platform/json/JsonParse.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace {

using platform::Json;

// A text type that counts how often two of its values are compared for equality: the ordered map
// compares member names that way when it looks one up.
struct CountingText : std::string {
    using std::string::string;
    CountingText(const std::string& text) : std::string(text) {}
    static inline std::size_t comparisons = 0;
    friend bool operator==(const CountingText& a, const CountingText& b) {
        ++comparisons;
        return static_cast<const std::string&>(a) == static_cast<const std::string&>(b);
    }
};
using CountingJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, CountingText>;

std::string ObjectOfKeys(int count) {
    std::string text = "{";
    for (int key = 0; key < count; ++key) {
        text += (key == 0 ? "\"k" : ",\"k") + std::to_string(key) + "\":" + std::to_string(key);
    }
    return text + "}";
}

std::vector<std::string> Names(const Json& object) {
    std::vector<std::string> names;
    for (const auto& [name, value] : object.items()) names.push_back(name);
    return names;
}

TEST(JsonParse, NamesAreNotSearchedOneByOneWhileAnObjectIsRead) {
    // The library's parser compares each new name with every earlier one: 12.5 million comparisons here.
    constexpr int kKeys = 5000;
    CountingJson json;
    CountingText::comparisons = 0;
    ASSERT_TRUE(platform::ParseJson(ObjectOfKeys(kKeys), json));
    EXPECT_LE(CountingText::comparisons, std::size_t{4} * kKeys);
    ASSERT_EQ(json.size(), std::size_t{kKeys});
    EXPECT_EQ(json.begin().key(), "k0");
    EXPECT_EQ(json.back(), kKeys - 1);
}

// Whatever the text, the value and the member order are those of the library's own parser, and so are
// the messages of texts that do not parse.
TEST(JsonParse, GivesWhatTheLibrarysParserGives) {
    std::string manyRepeats = "{";
    for (int key = 0; key < 300; ++key) manyRepeats += "\"r" + std::to_string(key % 7) + "\":" + std::to_string(key) + ",";
    manyRepeats += "\"last\":{\"r1\":[{\"x\":1,\"x\":{\"y\":2}}]}}";
    const std::string texts[] = {
        R"({"b":1,"a":2,"c":[true,null,1.5,-3,18446744073709551615,"t"]})",
        R"({"a":1,"b":2,"a":3})",
        R"({"a":{"x":1,"y":2},"b":0,"a":[1]})",
        R"({"a":[1],"a":{"z":{"z":1,"z":2}}})",
        R"([{"k":1,"k":2},{"k":3}])",
        R"({"":1,"":2})",
        R"("text")",
        "  42  ",
        "null",
        "{}",
        "[]",
        manyRepeats,
        ObjectOfKeys(40),
    };
    for (const auto& text : texts) {
        Json json;
        ASSERT_TRUE(platform::ParseJson(text, json)) << text;
        const Json expected = Json::parse(text);
        EXPECT_EQ(json, expected) << text;
        EXPECT_EQ(json.dump(), expected.dump()) << text;
        if (json.is_object()) {
            EXPECT_EQ(Names(json), Names(expected)) << text;
        }
    }

    const std::string broken[] = {
        "", "{", R"({"a":1,})", R"({"a" 1})", "[1,2", "1 2", R"({"a":1e999})", "{\"a\":\"\xff\"}", "nul",
    };
    for (const auto& text : broken) {
        Json json = "kept";
        std::string error;
        EXPECT_FALSE(platform::ParseJson(text, json, &error)) << text;
        EXPECT_EQ(json, "kept") << "a failed parse leaves the value: " << text;
        std::string expected;
        try {
            expected = Json::parse(text).dump();
        } catch (const Json::exception& exception) {
            expected = exception.what();
        }
        EXPECT_EQ(error, expected) << text;
    }
}

struct Counters {
    int Score = 0;
    int Time = 0;
    template <class V>
    void Fields(V& v) {
        v("Score", Score);
        v("Time", Time);
    }
};

TEST(JsonParse, ARepeatedNameKeepsItsFirstPlaceAndItsLastValue) {
    Json json;
    ASSERT_TRUE(platform::ParseJson(R"({"Score":1,"Moves":2,"Score":{"deep":[1]},"Time":3,"Score":7})", json));
    EXPECT_EQ(Names(json), (std::vector<std::string>{"Score", "Moves", "Time"}));
    EXPECT_EQ(json["Score"], 7);

    // A record reads the one value left: the last one.
    Counters counters;
    ASSERT_TRUE(platform::JsonFromText(R"({"Score":"text","Time":3,"Score":7})", counters));
    EXPECT_EQ(counters.Score, 7);
    EXPECT_EQ(counters.Time, 3);
}

}  // namespace
