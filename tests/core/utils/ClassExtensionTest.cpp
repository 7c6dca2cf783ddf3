/*
 * Checks lenient text parsers and random helpers for containers. The parsers trim the text and
 * fall back to a default instead of failing, so the tables mix good texts with bad ones and choose
 * defaults that expose a wrong fallback. The random helpers draw from platform::Random, which a
 * fixture feeds with a scripted list of numbers to make each pick predictable. The same fixture
 * collects log lines, since an empty list is reported there while an empty map is not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/utils/ClassExtension.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

// The values leave a gap between 1 and 7, so a number such as 3 can be tested that belongs to no
// member.
enum class Fruit { None = 0, Apple = 1, Pear = 7 };

// Supplies the names that GetEnum looks up. The specialization has to stand before the first use
// of GetEnum<Fruit>, or the primary template would be chosen for it.
template <>
struct Utils::Extension::EnumMembers<Fruit> {
    static constexpr std::pair<std::string_view, Fruit> Members[] = {
        {"None", Fruit::None}, {"Apple", Fruit::Apple}, {"Pear", Fruit::Pear}};
};

namespace Utils::Extension {
namespace {

// The whole text apart from surrounding white space must be one decimal int. 2147483647 is the
// largest that fits; one more overflows and gives the default, as do a fraction, a hex prefix or
// an inner space.
TEST(ClassExtensionTest, GetInt) {
    const std::pair<const char*, int> cases[] = {
        {"12", 12},  {" 12 ", 12},       {"\t-5\n", -5}, {"+3", 3},   {"2147483647", 2147483647},
        {"", 99},    {"2147483648", 99}, {"1.5", 99},    {"12a", 99}, {"+-3", 99},
        {"- 3", 99}, {"0x10", 99},       {"1 2", 99},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(GetInt(text, 99), value) << '"' << text << '"';
}

// The decimal sign is a point, so "1,5" gives the default. So does "1e99", which is too large for
// a float, while "1e3" is a valid 1000.
TEST(ClassExtensionTest, GetFloatIgnoresTheLocale) {
    const std::pair<const char*, float> cases[] = {
        {"1.5", 1.5f}, {" -0.25 ", -0.25f}, {"+2", 2.0f},  {"1e3", 1000.0f}, {".5", 0.5f},
        {"1,5", 9.0f}, {"", 9.0f},          {"abc", 9.0f}, {"1e99", 9.0f},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(GetFloat(text, 9.0f), value) << '"' << text << '"';
}

TEST(ClassExtensionTest, GetBool) {
    const std::pair<const char*, bool> cases[] = {
        {"TRUE", true}, {" true ", true}, {"False", false}, {"yes", false}, {"1", false}, {"", false},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(GetBool(text, false), value) << '"' << text << '"';
    // Here the default is true, so the false can only come from the text itself.
    EXPECT_FALSE(GetBool("fAlSe", true));
    EXPECT_TRUE(GetBool("no", true)) << "the default";
}

// Names are trimmed but must match in case, so "apple" falls back to None. A number is converted
// without a look at the member list.
TEST(ClassExtensionTest, GetEnumByNameOrNumber) {
    const std::pair<const char*, Fruit> cases[] = {
        {"Apple", Fruit::Apple}, {" Pear ", Fruit::Pear}, {"7", Fruit::Pear},
        {"apple", Fruit::None},  {"Plum", Fruit::None},   {"", Fruit::None},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(GetEnum<Fruit>(text), value) << '"' << text << '"';
    EXPECT_EQ(static_cast<int>(GetEnum<Fruit>("3")), 3) << "any number names a value";
}

TEST(ClassExtensionTest, AddRangeAddsEveryElement) {
    std::set<int> set{1, 2};
    AddRange(set, std::vector<int>{2, 3, 4});
    EXPECT_EQ(set, (std::set<int>{1, 2, 3, 4}));
}

// Replaces the global random generator and listens to the global log. Both lambdas capture this
// fixture, so TearDown has to detach them before it is destroyed.
class RandomHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The list is read in a circle, so it must never be empty. A test may replace draws at any
        // time; next is not reset, which makes no difference for a list of one.
        platform::Random::SetGenerator([this] { return draws[next++ % draws.size()]; });
        platform::Log::SetStderrSink(false);
        token_ = platform::Log::AddListener(
            [this](const std::string& text, const std::string&, platform::LogType) { lines.push_back(text); });
    }
    void TearDown() override {
        platform::Log::RemoveListener(token_);
        platform::Log::SetStderrSink(true);
        platform::Random::SetGenerator(nullptr);
    }

    std::vector<uint32_t> draws{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    size_t next = 0;
    std::vector<std::string> lines;

private:
    int token_ = 0;
};

TEST_F(RandomHelpersTest, RandomItemTakesARandomIndexAndMayRemoveIt) {
    draws = {1};
    std::vector<std::string> list{"a", "b", "c"};
    EXPECT_EQ(RandomItem(list, false), "b");
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(RandomItem(list, true), "b");
    EXPECT_EQ(list, (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(lines.empty());

    // With nothing to pick from, the result is a default int, 0, and one log line is written.
    std::vector<int> empty;
    EXPECT_EQ(RandomItem(empty, true), 0);
    EXPECT_EQ(lines, std::vector<std::string>{"长度为0，无法随机。"});
}

TEST_F(RandomHelpersTest, RandomKeyAndValueOfAMap) {
    // A draw of 2 picks the third entry in key order, which is "c" with the value 3.
    draws = {2};
    const std::map<std::string, int> map{{"a", 1}, {"b", 2}, {"c", 3}};
    EXPECT_EQ(RandomKey(map), "c");
    EXPECT_EQ(RandomValue(map), 3);
    const std::map<std::string, int> empty;
    EXPECT_EQ(RandomKey(empty), "");
    EXPECT_EQ(RandomValue(empty), 0);
    EXPECT_TRUE(lines.empty());
}

TEST_F(RandomHelpersTest, RandomSortShufflesWithinItsRange) {
    // Draws of 0 swap each element with the first of the range: a rotation.
    draws = {0};
    // The swaps go from the last element down: 5 2 3 4 1, then 4 2 3 5 1, then 3 2 4 5 1, and at
    // last 2 3 4 5 1.
    std::vector<int> all{1, 2, 3, 4, 5};
    RandomSort(all);
    EXPECT_EQ(all, (std::vector<int>{2, 3, 4, 5, 1}));

    std::vector<int> part{1, 2, 3, 4, 5, 6};
    // The end index is exclusive: positions 1 to 3, holding 2, 3 and 4, rotate to 3, 4, 2, and the
    // 5 at position 4 stays.
    RandomSort(part, 1, 4);
    EXPECT_EQ(part, (std::vector<int>{1, 3, 4, 2, 5, 6}));

    std::vector<int> clamped{1, 2, 3};
    RandomSort(clamped, -5, 50);  // held within the list
    EXPECT_EQ(clamped, (std::vector<int>{2, 3, 1}));

    // Leaves the scripted draws for a seeded generator, which keeps the outcome repeatable.
    // Sorting the result must give back 0 to 49, so nothing was lost or doubled, and the last
    // check shows that the order did change.
    platform::Random::SetGenerator(nullptr);
    platform::Random::SetSeed(7);
    std::vector<int> shuffled(50);
    for (int i = 0; i < 50; ++i) shuffled[static_cast<size_t>(i)] = i;
    RandomSort(shuffled);
    std::vector<int> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 50; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
    EXPECT_NE(shuffled, sorted);
}

}  // namespace
}  // namespace Utils::Extension
