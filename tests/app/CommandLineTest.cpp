/*
 * Runs the built game as a child process and judges its command line from outside, by exit code,
 * stdout and stderr. A table of bad arguments feeds one parameterised test that expects a refusal;
 * two plain tests cover the version output and the accepted limits.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/base/BaseMaster.h"
#include "support/CaseName.h"
#include "support/ChildRun.h"
#include "support/TempDir.h"

namespace {

// KLONDIKE_BINARY_DIR comes from the build as a string, and the game must be built there before
// these tests run.
const std::filesystem::path kGame = std::filesystem::path(KLONDIKE_BINARY_DIR) / "klondike";

// One refusal: `args` is added behind the options common to all cases, and `message` has no line
// end because the test adds it.
struct BadArguments {
    const char* name;
    std::vector<std::string> args;
    const char* message;  // the first line on stderr
    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
    // raw bytes.
    friend void PrintTo(const BadArguments& c, std::ostream* out) { *out << c.name; }
};

class CommandLineTest : public testing::TestWithParam<BadArguments> {};

// Each refusal says what is wrong in one line, the help points further, and the game starts nothing.
TEST_P(CommandLineTest, ABadArgumentIsToldPlainlyAndTheGameDoesNotStart) {
    const BadArguments& c = GetParam();
    std::vector<std::string> args = {"--headless", "--data-dir", "/nonexistent/klondike-never-made"};
    // The case's arguments must come last: a bare "--frames" tests a missing value only while
    // nothing follows that could be taken as one.
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ProgramRun run = RunProgram(kGame, args);
    EXPECT_EQ(run.exitCode, 2);
    // The whole of stderr is compared, so even one extra log line fails the case.
    EXPECT_EQ(run.err, std::string(c.message) + "\nklondike --help lists the options.\n");
    EXPECT_EQ(run.out, "");
}

// The empty first argument leaves out the suite prefix, and CaseName() supplies the ending of each
// test's name. The numeric cases sit one step outside a limit: 2147483648 is 2^31, 4294967296 is
// 2^32, and 540x63 and 8193x960 each break the limit on one side only, so width and height must
// both be checked.
INSTANTIATE_TEST_SUITE_P(
    , CommandLineTest,
    testing::Values(
        BadArguments{"FramesNotANumber",
                     {"--frames", "abc"},
                     "klondike: --frames: wants a whole number from 0 to 2147483647, not \"abc\""},
        BadArguments{"FramesNegative",
                     {"--frames", "-1"},
                     "klondike: --frames: wants a whole number from 0 to 2147483647, not \"-1\""},
        BadArguments{"FramesTooMany",
                     {"--frames", "2147483648"},
                     "klondike: --frames: wants a whole number from 0 to 2147483647, not \"2147483648\""},
        BadArguments{"FramesMissing", {"--frames"}, "klondike: --frames: wants a value: --frames N"},
        BadArguments{
            "ScreenTooSmall", {"--screen", "10x10"}, "klondike: --screen: 10x10 is too small: the smallest is 64x64"},
        BadArguments{"ScreenOneSideTooSmall",
                     {"--screen", "540x63"},
                     "klondike: --screen: 540x63 is too small: the smallest is 64x64"},
        BadArguments{"ScreenTooLarge",
                     {"--screen", "8193x960"},
                     "klondike: --screen: 8193x960 is too large: the largest is 8192x8192"},
        BadArguments{"ScreenNotASize",
                     {"--screen", "540by960"},
                     "klondike: --screen: wants WxH, for example 540x960, not \"540by960\""},
        BadArguments{"SeedNotANumber",
                     {"--seed", "x"},
                     "klondike: --seed: wants a whole number from 0 to 4294967295, not \"x\""},
        BadArguments{"SeedTooLarge",
                     {"--seed", "4294967296"},
                     "klondike: --seed: wants a whole number from 0 to 4294967295, not \"4294967296\""},
        BadArguments{"NowNotATime",
                     {"--now", "yesterday"},
                     "klondike: --now: wants an ISO 8601 time, for example 2026-12-26T09:30:00, not \"yesterday\""},
        BadArguments{"RendererUnknown",
                     {"--renderer", "fast"},
                     "klondike: --renderer: wants software or accelerated, not \"fast\""},
        BadArguments{"UnknownOption", {"--bogus"}, "klondike: The following argument was not expected: --bogus"}),
    CaseName());

TEST(CommandLine, VersionPrintsTheVersionAndQuits) {
    // No --headless here: the version has to be printed and the program left without it.
    const ProgramRun run = RunProgram(kGame, {"--version", "--data-dir", "/nonexistent/klondike-never-made"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "klondike " + std::string(BaseMaster::AppVersion) + "\n");
    EXPECT_EQ(run.err, "");
}

// The edges of the ranges are taken: the refusals above are the values just beyond them.
TEST(CommandLine, TheLargestAndSmallestValuesStart) {
    // Must outlive the run, which uses it as its data directory.
    TempDir dir;
    // Several limits in one run: 0 frames ends it at once, 64x8192 pairs the smallest width with
    // the largest height, and 4294967295 is 2^32 - 1, the largest seed.
    const ProgramRun run = RunProgram(kGame, {"--headless", "--frames", "0", "--screen", "64x8192", "--seed",
                                              "4294967295", "--data-dir", dir.Path().string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

}  // namespace
