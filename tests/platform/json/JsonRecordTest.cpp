/*
 * Pins down how records that list their members in a Fields method are read from JSON text and
 * written back. Save gathers members of many kinds, and the tables pair a JSON text with a change
 * to a default Save, an exact error or exact warnings. Reading has three outcomes here: success
 * that leaves unmentioned members alone, failure that leaves the whole record as it was, and
 * member by member reading that keeps what converts. The write tests compare exact text and then
 * read it back. Range takes part through a JsonConverter specialization, which must stand outside
 * the anonymous namespace because that namespace does not enclose platform.
 */
#include "platform/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace {

using platform::Json;

// The values leave gaps, so a number such as 7 fits the underlying int without naming an
// enumerator; the read test relies on that.
enum class Suit { Spade = 1, Heart = 4 };
// The one-byte underlying type gives Rank a range of 0 to 255, so -1 is out of range for it
// although it would fit an int.
enum class Tier : std::uint8_t { Low = 0, High = 200 };

// The nested record. Its non-empty default name shows whether an element was built fresh: reading
// {"Points":4} into a new element gives Game{4, "anon"}.
struct Game {
    int Points = 0;
    std::string Name = "anon";

    bool operator==(const Game&) const = default;
    // The visitor is a template parameter, so one member list can serve reading and writing. The
    // text passed with a member is its JSON key.
    template <class V>
    void Fields(V& v) {
        v("Points", Points);
        v("Name", Name);
    }
};

// A value with its own text form, the way vector texts such as "(1,5)" are stored.
struct Range {
    int From = 0;
    int To = 0;
    bool operator==(const Range&) const = default;
};

// Many defaults are deliberately distinguishable from zero or empty (Level 1, Byte 7, Pile {1,
// 2}), so a reader that cleared absent members instead of leaving them would fail the comparisons.
struct Save {
    int Level = 1;
    bool Sound = true;
    float Volume = 0.5f;
    double Ratio = 0.25;
    std::string Name = "player";
    std::optional<std::string> SeedId;
    Suit Trump = Suit::Spade;
    Tier Rank = Tier::Low;
    std::uint8_t Byte = 7;
    unsigned Count = 0;
    std::int64_t Big = 0;
    std::vector<int> Pile{1, 2};
    std::vector<Game> Games;
    // JSON object keys are text, so the integer keys are converted both ways. They are written in
    // numeric order: -3, 2, 10, where text order would put "10" before "2".
    std::map<int, Game> ByLevel;
    std::map<std::string, int> Counters;
    // The keys need 64 bits: 1700000000000 and the largest long long both appear in the tests.
    std::map<long long, std::vector<int>> Stamps;
    // A null element is a value of its own here and reads as an empty optional, whereas a null
    // element of Games reads as a default Game.
    std::vector<std::optional<int>> Slots;
    std::optional<Game> Best;
    Game Current;
    std::vector<Range> Ranges;

    bool operator==(const Save&) const = default;
    // The order of these calls is observable: it fixes the key order of the written text and the
    // order in which unread members are listed.
    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("Sound", Sound);
        v("Volume", Volume);
        v("Ratio", Ratio);
        v("Name", Name);
        v("SeedId", SeedId);
        v("Trump", Trump);
        v("Rank", Rank);
        v("Byte", Byte);
        v("Count", Count);
        v("Big", Big);
        v("Pile", Pile);
        v("Games", Games);
        v("ByLevel", ByLevel);
        v("Counters", Counters);
        v("Stamps", Stamps);
        v("Slots", Slots);
        v("Best", Best);
        v("Current", Current);
        v("Ranges", Ranges);
    }
};

}  // namespace

template <>
struct platform::JsonConverter<Range> {
    // The type check must come first, since get_ref throws on a value that is not a string. sscanf
    // stores From before it reaches To, so "(3,x)" returns false with From already set to 3; value
    // holds nothing usable after a failure.
    static bool Read(const Json& json, Range& value, std::string& error) {
        if (!json.is_string() ||
            std::sscanf(json.get_ref<const std::string&>().c_str(), "(%d,%d)", &value.From, &value.To) != 2) {
            // Only the bare message is set here. The path is put in front of it outside this
            // converter, giving for example "Ranges[1]: expected range text".
            error = "expected range text";
            return false;
        }
        return true;
    }
    static Json Write(const Range& value) {
        // The longest int text, -2147483648, takes 11 characters, so two of them with the
        // brackets, comma and terminator need 26 bytes.
        char text[32];
        std::snprintf(text, sizeof text, "(%d,%d)", value.From, value.To);
        return text;
    }
};

namespace {

// The result is described as a change to a default Save and the whole record is compared, so every
// case also checks that the members it does not name kept their defaults.
struct ReadCase {
    const char* text;
    std::function<void(Save&)> expect;  // applied to a default record to give the expected result
};

// A null member counts as absent, and a null document reads like {}. Unknown keys are skipped
// whatever they hold.
TEST(JsonRecordRead, AppliesPresentMembersAndKeepsTheRest) {
    const ReadCase cases[] = {
        {"{}", [](Save&) {}},
        {"null", [](Save&) {}},
        {R"({"Unknown":[1,{"x":2}],"Level":3})", [](Save& s) { s.Level = 3; }},
        {R"({"Level":null,"Name":null,"Pile":null,"Current":null})", [](Save&) {}},
        {R"({"Name":"Zoë","SeedId":"abc","Sound":false})",
         [](Save& s) {
             s.Name = "Zoë";
             s.SeedId = "abc";
             s.Sound = false;
         }},
        {R"({"Volume":2,"Ratio":-7})",
         [](Save& s) {
             // Whole numbers are accepted for floating-point members, though the reverse is an
             // error: 2.0 is refused for an int. The case after this one uses 3.4028235e38, which
             // as a double lies slightly above the largest float but still rounds to it, so it
             // must be read and not refused.
             s.Volume = 2.0f;
             s.Ratio = -7.0;
         }},
        {R"({"Volume":3.4028235e38})", [](Save& s) { s.Volume = std::numeric_limits<float>::max(); }},
        {R"({"Trump":4,"Rank":200})",
         [](Save& s) {
             // Enums travel as their numeric value and are not checked against the enumerators, as
             // the following case with 7 shows.
             s.Trump = Suit::Heart;
             s.Rank = Tier::High;
         }},
        {R"({"Trump":7})", [](Save& s) { s.Trump = static_cast<Suit>(7); }},
        {R"({"Big":-9223372036854775808,"Count":4294967295,"Byte":255})",
         [](Save& s) {
             s.Big = std::numeric_limits<std::int64_t>::min();
             s.Count = 4294967295u;
             s.Byte = 255;
         }},
        {R"({"Pile":[7]})", [](Save& s) { s.Pile = {7}; }},
        {R"({"Games":[null,{"Points":4}]})",
         [](Save& s) {
             // The null element still takes up a place, as a default Game, so later elements keep
             // their index.
             s.Games = {Game{}, Game{4, "anon"}};
         }},
        {R"({"Slots":[1,null]})",
         [](Save& s) {
             s.Slots = {1, std::nullopt};
         }},
        {R"({"ByLevel":{"-3":{"Points":1},"5":null}})",
         [](Save& s) {
             s.ByLevel = {{-3, Game{1, "anon"}}, {5, Game{}}};
         }},
        {R"({"Stamps":{"9223372036854775807":[1]}})",
         [](Save& s) {
             s.Stamps = {{9223372036854775807LL, {1}}};
         }},
        {R"({"Counters":{"b":2,"a":1}})",
         [](Save& s) {
             s.Counters = {{"a", 1}, {"b", 2}};
         }},
        {R"({"Current":{"Points":3},"Best":{"Name":"x"}})",
         [](Save& s) {
             s.Current.Points = 3;
             // Best is empty beforehand, so the object is read over a default Game and Points
             // stays 0.
             s.Best = Game{0, "x"};
         }},
        {R"j({"Ranges":["(1,5)"]})j",
         [](Save& s) {
             s.Ranges = {{1, 5}};
         }},
    };
    for (const ReadCase& c : cases) {
        Save expected;
        c.expect(expected);
        // A fresh record for each case keeps one case's values from showing up in the next.
        Save record;
        std::string error;
        EXPECT_TRUE(platform::JsonFromText(c.text, record, &error)) << c.text << ": " << error;
        EXPECT_EQ(record, expected) << c.text;
    }
}

// A record that already exists is updated in place, including the one inside an optional, so both
// "kept" names survive. A vector is rebuilt from fresh elements: the new Games[0] has the name
// "anon" and not "old".
TEST(JsonRecordRead, MergesIntoNestedRecordsButReplacesContainers) {
    Save record;
    record.Current = Game{5, "kept"};
    record.Best = Game{2, "kept"};
    record.Games = {Game{1, "old"}};
    ASSERT_TRUE(
        platform::JsonFromText(R"({"Current":{"Points":6},"Best":{"Points":3},"Games":[{"Points":9}]})", record));
    EXPECT_EQ(record.Current, (Game{6, "kept"}));
    EXPECT_EQ(record.Best, (Game{3, "kept"}));
    EXPECT_EQ(record.Games, (std::vector<Game>{Game{9, "anon"}}));
}

// The error is compared as a whole: the path, a colon and the message, or just the message when
// the top-level value itself is wrong.
struct ErrorCase {
    const char* text;
    const char* error;
};

// Integers must be written as integers, so 2.0 fails although its value is whole.
// 18446744073709551616 is one more than an unsigned 64-bit number can hold, so it counts as no
// integer at all and fails where 18446744073709551615 would be clamped. Map keys are stricter than
// values: a key beyond the int range is an error, as is one with a leading space.
TEST(JsonRecordRead, TypeErrorFailsTheWholeRecordAndNamesThePath) {
    const ErrorCase cases[] = {
        {"[1]", "expected object"},
        {"5", "expected object"},
        {R"({"Level":"3"})", "Level: expected integer"},
        {R"({"Level":1.5})", "Level: expected integer"},
        {R"({"Level":2.0})", "Level: expected integer"},
        {R"({"Level":1e300})", "Level: expected integer"},
        {R"({"Big":18446744073709551616})", "Big: expected integer"},
        {R"({"Level":2147483648,"Name":5})", "Name: expected string"},
        {R"({"Sound":1})", "Sound: expected boolean"},
        {R"({"Name":5})", "Name: expected string"},
        {R"({"SeedId":false})", "SeedId: expected string"},
        {R"({"Trump":"Heart"})", "Trump: expected integer"},
        {R"({"Trump":1.0})", "Trump: expected integer"},
        {R"({"Volume":"0.5"})", "Volume: expected number"},
        {R"({"Volume":1e39})", "Volume: value out of range"},
        {R"({"Pile":{}})", "Pile: expected array"},
        {R"({"Pile":[1,"x"]})", "Pile[1]: expected integer"},
        {R"({"Level":5,"Games":[{},{},{"Points":"x"}]})", "Games[2].Points: expected integer"},
        {R"({"ByLevel":[]})", "ByLevel: expected object"},
        {R"({"ByLevel":{"3":{"Name":true}}})", R"(ByLevel["3"].Name: expected string)"},
        {R"({"ByLevel":{"x":{}}})", R"(ByLevel["x"]: expected integer key)"},
        {R"({"ByLevel":{"2147483648":{}}})", R"(ByLevel["2147483648"]: expected integer key)"},
        {R"({"ByLevel":{" 1":{}}})", R"(ByLevel[" 1"]: expected integer key)"},
        {R"({"Stamps":{"1":[0,[]]}})", R"(Stamps["1"][1]: expected integer)"},
        {R"({"Current":[]})", "Current: expected object"},
        {R"({"Best":{"Name":1}})", "Best.Name: expected string"},
        {R"j({"Ranges":["(1,2)","bad"]})j", "Ranges[1]: expected range text"},
    };
    // The starting record differs from the defaults, so a failed read that reset the record would
    // be told apart from one that left it alone.
    Save before;
    before.Level = 9;
    before.Games = {Game{1, "one"}};
    before.ByLevel = {{1, Game{}}};
    before.Best = Game{};
    for (const ErrorCase& c : cases) {
        Save record = before;
        std::string error;
        // The capture has to exist before the read to see what it logs. The case with Level
        // 2147483648 and a numeric Name depends on it: Level alone would give a warning, but Name
        // fails the record, so nothing may be logged.
        LogCapture log;
        EXPECT_FALSE(platform::JsonFromText(c.text, record, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_EQ(record, before) << c.text;
        EXPECT_TRUE(log.Lines().empty()) << c.text
                                         << ": a value brought into range is not reported when the record fails";
    }
}

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

// The warnings are full texts in the order they are expected in the log.
struct ClampCase {
    const char* text;
    std::function<void(Save&)> expect;  // applied to a default record to give the expected result
    std::vector<std::string> warnings;
};

// An integer outside its field type's range does not cost the record: it reads as the type's nearest
// limit, with one warning naming the file and the path.
TEST(JsonRecordRead, IntegerOutOfItsTypesRangeReadsAsTheNearestLimitWithOneWarning) {
    // Values from 2^63 up to 2^64-1 are within reach of the parser but not of a signed 64-bit
    // type, so they need a comparison that respects the sign: converted to int64 first,
    // 9223372036854775808 would turn negative and end at the wrong limit.
    const ClampCase cases[] = {
        {R"({"Level":2147483648})",
         [](Save& s) { s.Level = kIntMax; },
         {"Load save: Level: 2147483648 is out of range; read as 2147483647"}},
        {R"({"Level":-2147483649})",
         [](Save& s) { s.Level = kIntMin; },
         {"Load save: Level: -2147483649 is out of range; read as -2147483648"}},
        {R"({"Level":9223372036854775807})",
         [](Save& s) { s.Level = kIntMax; },
         {"Load save: Level: 9223372036854775807 is out of range; read as 2147483647"}},
        {R"({"Level":-9223372036854775808})",
         [](Save& s) { s.Level = kIntMin; },
         {"Load save: Level: -9223372036854775808 is out of range; read as -2147483648"}},
        {R"({"Count":-1})", [](Save& s) { s.Count = 0; }, {"Load save: Count: -1 is out of range; read as 0"}},
        {R"({"Count":18446744073709551615})",
         [](Save& s) { s.Count = 4294967295u; },
         {"Load save: Count: 18446744073709551615 is out of range; read as 4294967295"}},
        {R"({"Big":9223372036854775808})",
         [](Save& s) { s.Big = kInt64Max; },
         {"Load save: Big: 9223372036854775808 is out of range; read as 9223372036854775807"}},
        {R"({"Rank":-1,"Byte":256})",
         [](Save& s) {
             s.Byte = 255;
             // The limit comes from the enum's underlying type, so -1 becomes 0, the smallest
             // std::uint8_t.
             s.Rank = Tier{0};
         },
         {"Load save: Rank: -1 is out of range; read as 0", "Load save: Byte: 256 is out of range; read as 255"}},
        {R"({"Pile":[1,-2147483649,3]})",
         [](Save& s) {
             s.Pile = {1, kIntMin, 3};
         },
         {"Load save: Pile[1]: -2147483649 is out of range; read as -2147483648"}},
        {R"({"Slots":[null,4294967296]})",
         [](Save& s) {
             // 4294967296 is 2^32 and its low 32 bits are zero, so plain narrowing would give 0
             // where the limit is expected.
             s.Slots = {std::nullopt, kIntMax};
         },
         {"Load save: Slots[1]: 4294967296 is out of range; read as 2147483647"}},
        {R"({"Games":[{},{"Points":9223372036854775807,"Name":"x"}]})",
         [](Save& s) {
             s.Games = {Game{}, Game{kIntMax, "x"}};
         },
         {"Load save: Games[1].Points: 9223372036854775807 is out of range; read as 2147483647"}},
        {R"({"Current":{"Points":-4294967296}})",
         [](Save& s) { s.Current.Points = kIntMin; },
         {"Load save: Current.Points: -4294967296 is out of range; read as -2147483648"}},
        {R"({"ByLevel":{"7":{"Points":2147483648}}})",
         [](Save& s) {
             s.ByLevel = {{7, Game{kIntMax, "anon"}}};
         },
         {R"(Load save: ByLevel["7"].Points: 2147483648 is out of range; read as 2147483647)"}},
    };
    for (const ClampCase& c : cases) {
        Save expected;
        c.expect(expected);
        Save record;
        std::string error;
        LogCapture log;
        // The last argument becomes the prefix of each warning; the member by member test passes
        // none and gets its warning without one.
        EXPECT_TRUE(platform::JsonFromText(c.text, record, &error, "Load save")) << c.text << ": " << error;
        EXPECT_EQ(record, expected) << c.text;
        EXPECT_EQ(log.Of(platform::LogType::Warning), c.warnings) << c.text;
        // Comparing the total as well shows that nothing was logged at another level.
        EXPECT_EQ(log.Lines().size(), c.warnings.size()) << c.text;
    }
}

// Member by member: what reads is taken, a member that does not keeps its value as a whole (a nested
// record too) and is listed with its path; a value brought into range is reported only where it is taken.
TEST(JsonRecordRead, MemberByMemberKeepsWhatReadsAndListsTheRest) {
    Save record;
    record.Current = Game{3, "kept"};
    std::vector<std::string> unread;
    // Current holds both an oversized Points and a bad Name. Because Name fails, Current keeps {3,
    // "kept"} as a whole and the clamped Points leaves no warning; Byte is taken, so its warning
    // appears.
    const Json json = Json::parse(R"({"Level":"3","Name":"read","Current":{"Points":2147483648,"Name":1},
                                      "Pile":[1,"x"],"Big":-5,"Sound":1,"Byte":300})");
    LogCapture log;
    // Unread members do not make the call fail. It returns false further down, where the JSON
    // value is an array and not an object.
    ASSERT_TRUE(platform::JsonReadMembers(json, record, unread));
    EXPECT_EQ(log.Of(platform::LogType::Warning), std::vector<std::string>{"Byte: 300 is out of range; read as 255"});
    // The list follows the order in Save::Fields and not the text, where Current comes before Pile
    // and Sound.
    EXPECT_EQ(unread, (std::vector<std::string>{"Level: expected integer", "Sound: expected boolean",
                                                "Pile[1]: expected integer", "Current.Name: expected string"}));
    Save expected;
    expected.Name = "read";
    expected.Big = -5;
    expected.Byte = 255;
    expected.Current = Game{3, "kept"};
    EXPECT_EQ(record, expected);

    std::string error;
    // Emptied so that the last check can show that neither a wrong top-level type nor null adds an
    // entry.
    unread.clear();
    EXPECT_FALSE(platform::JsonReadMembers(Json::array({1}), record, unread, &error));
    EXPECT_EQ(error, "expected object");
    EXPECT_TRUE(platform::JsonReadMembers(Json(), record, unread)) << "null reads nothing";
    EXPECT_EQ(record, expected);
    EXPECT_TRUE(unread.empty());
}

// The texts are empty, unclosed, ended by a trailing comma, and holding a byte that is not valid
// UTF-8. Empty text is thus an error, unlike the text null.
TEST(JsonRecordRead, UnparsableTextFailsWithTheParserMessage) {
    for (const char* text : {"", "{", R"({"Level":1,})", "{\"Name\":\"\xff\"}"}) {
        Save record;
        record.Level = 4;
        std::string error;
        EXPECT_FALSE(platform::JsonFromText(text, record, &error)) << text;
        // Only this fragment is checked, as the rest of the message is the parser's own wording.
        EXPECT_NE(error.find("parse error"), std::string::npos) << error;
        EXPECT_EQ(record.Level, 4);
    }
    Save record;
    EXPECT_FALSE(platform::JsonFromText("{", record));  // no error sink wanted
}

// SeedId, Byte, Count and Best stay at their defaults, so the written text also shows that default
// and empty members are not left out.
Save FullRecord() {
    Save s;
    s.Level = 12;
    s.Sound = false;
    s.Volume = 87.35f;
    s.Ratio = 0.1;
    s.Name = "Zoë \"quoted\"";
    s.Trump = Suit::Heart;
    s.Rank = Tier::High;
    s.Big = -5;
    s.Pile = {10, 6, 2};
    s.Games = {Game{3, "a"}, Game{}};
    // Inserted out of order on purpose, since the map sorts them and the text must come out as -3,
    // 2, 10.
    s.ByLevel = {{10, Game{1, "ten"}}, {-3, Game{2, "minus"}}, {2, Game{}}};
    s.Counters = {{"b", 2}, {"a", 1}};
    s.Stamps = {{1700000000000LL, {}}};
    s.Slots = {std::nullopt, 4};
    s.Current = Game{7, "now"};
    s.Ranges = {{1, 5}};
    return s;
}

TEST(JsonRecordWrite, WritesFieldsInDeclaredOrderAndReadsBackEqual) {
    const Save record = FullRecord();
    const std::string text = platform::JsonToText(record);
    EXPECT_EQ(
        text,
        R"({"Level":12,"Sound":false,"Volume":87.35,"Ratio":0.1,"Name":"Zoë \"quoted\"","SeedId":null,"Trump":4,)"
        R"("Rank":200,"Byte":7,"Count":0,"Big":-5,"Pile":[10,6,2],"Games":[{"Points":3,"Name":"a"},{"Points":0,"Name":"anon"}],)"
        R"("ByLevel":{"-3":{"Points":2,"Name":"minus"},"2":{"Points":0,"Name":"anon"},"10":{"Points":1,"Name":"ten"}},)"
        R"("Counters":{"a":1,"b":2},"Stamps":{"1700000000000":[]},"Slots":[null,4],"Best":null,)"
        R"j("Current":{"Points":7,"Name":"now"},"Ranges":["(1,5)"]})j");
    Save back;
    // Reading replaces a container, so the starting content of Pile must not matter to the result.
    back.Pile.clear();
    std::string error;
    ASSERT_TRUE(platform::JsonFromText(text, back, &error)) << error;
    EXPECT_EQ(back, record);

    // The second argument is the indentation width; without it the text is a single line.
    const std::string indented = platform::JsonToText(record, 2);
    EXPECT_NE(indented.find("\n  \"Level\": 12,\n"), std::string::npos);
}

// Widened to double, 87.35f is about 87.3499985, so a writer that printed the double would produce
// a long tail of digits. The values include both ends of the float range and the smallest
// denormal, and must come back exactly equal.
TEST(JsonRecordWrite, FloatsKeepTheirShortestTextAndValue) {
    for (const float value : {0.1f, 87.35f, -1.5f, 16777216.0f, std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min()}) {
        Save record;
        record.Volume = value;
        const std::string text = platform::JsonToText(record);
        Save back;
        ASSERT_TRUE(platform::JsonFromText(text, back)) << text;
        EXPECT_EQ(back.Volume, value) << text;
    }
    Save record;
    record.Volume = 0.3f;
    EXPECT_EQ(platform::JsonWrite(record)["Volume"].dump(), "0.3");
}

TEST(JsonRecordWrite, InvalidUtf8IsReplacedInsteadOfThrowing) {
    Save record;
    // The literal is split because a hex escape takes in every hex digit that follows, and b is
    // one.
    record.Name =
        "a\xff"
        "b";
    // 0xC3 opens a two-byte UTF-8 sequence that is never completed. Keys need the same replacement
    // as values; the bytes EF BF BD expected below are U+FFFD.
    record.Counters = {{"k\xc3", 1}};
    std::string text;
    ASSERT_NO_THROW(text = platform::JsonToText(record));
    EXPECT_NE(text.find("\"Name\":\"a\xef\xbf\xbd"
                        "b\""),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\"k\xef\xbf\xbd\":1"), std::string::npos) << text;
    Save back;
    EXPECT_TRUE(platform::JsonFromText(text, back));
}

// JSON has no notation for infinity or NaN. The round trip therefore loses the value, and Ratio
// comes back as the default 0.25 of the record it is read into.
TEST(JsonRecordWrite, NonFiniteNumbersAreWrittenAsNullAndReadAsAbsent) {
    Save record;
    record.Ratio = std::numeric_limits<double>::infinity();
    record.Volume = std::numeric_limits<float>::quiet_NaN();
    const std::string text = platform::JsonToText(record);
    EXPECT_NE(text.find(R"("Volume":null,"Ratio":null)"), std::string::npos) << text;
    Save back;
    ASSERT_TRUE(platform::JsonFromText(text, back));
    EXPECT_EQ(back.Ratio, 0.25);
}

// Without a member name the path starts at the container: ["2"][1]. A successful read drops the
// old key 1, and a failed one leaves the map as the previous read filled it.
TEST(JsonRecordRead, ReadsNonRecordValuesAtTopLevel) {
    std::map<int, std::vector<int>> piles{{1, {9}}};
    std::string error;
    EXPECT_TRUE(platform::JsonRead(Json::parse(R"({"2":[1,2]})"), piles, &error));
    EXPECT_EQ(piles, (std::map<int, std::vector<int>>{{2, {1, 2}}}));
    EXPECT_FALSE(platform::JsonRead(Json::parse(R"({"2":[1,true]})"), piles, &error));
    EXPECT_EQ(error, R"(["2"][1]: expected integer)");
    EXPECT_EQ(piles, (std::map<int, std::vector<int>>{{2, {1, 2}}}));
}

}  // namespace
