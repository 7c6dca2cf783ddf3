/*
 * Checks a clock text built from seconds and a typed lookup in a list of std::any, with a log
 * listener to tell silent fallbacks from reported ones.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/utils/FormatUtils.h"
#include "platform/engine/Log.h"

namespace Utils::UITool {
namespace {

// Minutes are not carried into hours: 3725 s is 62 * 60 + 5, so it reads "62:05", and 6000 s
// widens the minutes to three digits.
TEST(FormatUtilsTest, ClockTextHasTwoDigitMinutesAndSecondsAndNoCap) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {600, "10:00"}, {3725, "62:05"}, {6000, "100:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatUtils::ConvertSecondsToTimeFormat(seconds), text);
}

class TryGetArgsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetStderrSink(false);
        // The listener captures this fixture, so TearDown must remove it.
        token_ = platform::Log::AddListener([this](const std::string&, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Error) ++errors;
        });
    }
    void TearDown() override {
        platform::Log::RemoveListener(token_);
        platform::Log::SetStderrSink(true);
    }

    int errors = 0;

private:
    int token_ = 0;
};

// An index outside the list, negative ones included, quietly gives the default. An element of
// another type, or an empty one, gives the default too but logs an error.
TEST_F(TryGetArgsTest, GivesTheTypedElementOrTheDefault) {
    const std::vector<std::any> args{std::string("title"), 7, std::any()};
    EXPECT_EQ(FormatUtils::TryGetArgs<int>(args, 1, -1), 7);
    EXPECT_EQ(FormatUtils::TryGetArgs<std::string>(args, 0, ""), "title");
    EXPECT_EQ(FormatUtils::TryGetArgs<int>(args, 3, -1), -1);
    EXPECT_EQ(FormatUtils::TryGetArgs<int>(args, -1, -1), -1);
    EXPECT_EQ(FormatUtils::TryGetArgs<int>({}, 0, -1), -1);
    EXPECT_EQ(errors, 0) << "missing elements are no error";

    EXPECT_EQ(FormatUtils::TryGetArgs<int>(args, 0, -1), -1);
    EXPECT_EQ(FormatUtils::TryGetArgs<int>(args, 2, -1), -1) << "an empty element";
    EXPECT_EQ(errors, 2) << "a failed cast is logged";
}

}  // namespace
}  // namespace Utils::UITool
