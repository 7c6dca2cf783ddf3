/*
 * Points the two process-wide directories of Paths at folders inside a temporary directory, writes
 * files there and reads them back through Resources. A missing file comes out as std::nullopt, a
 * missing folder as an empty list. Names that could step out of a root give the same empty
 * results, but with a warning logged for each call.
 */
#include "platform/engine/Resources.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Paths.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::Resources;
using Texts = std::vector<std::pair<std::string, std::string>>;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Paths::SetResourceDirectory(dir_ / "resources");
        platform::Paths::SetStreamingDirectory(dir_ / "streaming");
        // Lies beside both roots, so "../outside.txt" names a file that really exists and an empty
        // result can't be put down to absence.
        WriteText(dir_ / "outside.txt", "secret");
    }
    void TearDown() override {
        // Paths keeps static state that outlives the fixture, so it is cleared before dir_ deletes
        // the folders.
        platform::Paths::SetResourceDirectory({});
        platform::Paths::SetStreamingDirectory({});
    }

    TempDir dir_;
};

TEST_F(ResourcesTest, LoadsFilesBelowTheirRoots) {
    WriteText(dir_ / "resources" / "configs" / "game_config.json", "[1]");
    WriteText(dir_ / "streaming" / "bundles" / "0a1b", std::string("\0\x01", 2));
    EXPECT_EQ(Resources::LoadText("configs/game_config.json"), "[1]");
    EXPECT_EQ(Resources::ReadStreaming("bundles/0a1b"), std::string("\0\x01", 2));
    EXPECT_EQ(Resources::LoadText("configs/absent.json"), std::nullopt);
    EXPECT_EQ(Resources::ReadStreaming("bundles/absent"), std::nullopt);
}

// The order is by bytes, so "Beta" comes before "alpha". Only the last extension is dropped:
// "m.tar.gz" is returned as "m.tar", and "alpha2" stays whole.
TEST_F(ResourcesTest, LoadAllTextsIsSortedByFileNameAndSkipsFolders) {
    // Created out of order so directory order cannot pass for sorted order.
    for (const char* name : {"zeta.txt", "Beta.json", "alpha.bytes", "alpha2", "m.tar.gz"}) {
        WriteText(dir_ / "resources" / "tables" / name, std::string("content of ") + name);
    }
    WriteText(dir_ / "resources" / "tables" / "nested" / "inner.txt", "skipped");

    EXPECT_EQ(Resources::LoadAllTexts("tables"), (Texts{{"Beta", "content of Beta.json"},
                                                        {"alpha", "content of alpha.bytes"},
                                                        {"alpha2", "content of alpha2"},
                                                        {"m.tar", "content of m.tar.gz"},
                                                        {"zeta", "content of zeta.txt"}}));
}

// An empty name means the root itself; the file in "sub" stays out because subfolders aren't
// searched.
TEST_F(ResourcesTest, LoadAllTextsOfTheRootAndOfAMissingFolder) {
    WriteText(dir_ / "resources" / "yaxxKEY.bytes", "k");
    WriteText(dir_ / "resources" / "sub" / "x.txt", "x");
    EXPECT_EQ(Resources::LoadAllTexts(""), (Texts{{"yaxxKEY", "k"}}));
    EXPECT_EQ(Resources::LoadAllTexts("absent"), Texts{});
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheRootAreRefused) {
    WriteText(dir_ / "resources" / "sub" / "ok.txt", "ok");
    // "sub/.." is refused though it would resolve to the root itself. The last name is 10
    // characters, a NUL and 5 more, hence the length of 16; a C file call would stop at the NUL
    // and find the existing "sub/ok.txt".
    const std::string refused[] = {"../outside.txt",
                                   "sub/../../outside.txt",
                                   "sub/..",
                                   "..",
                                   (dir_ / "outside.txt").string(),
                                   std::string("sub/ok.txt\0.json", 16)};
    for (const auto& name : refused) {
        SCOPED_TRACE(name);
        // A new capture for each name, so the three refused calls below account for exactly three
        // warnings.
        LogCapture log;
        EXPECT_EQ(Resources::LoadText(name), std::nullopt);
        EXPECT_EQ(Resources::ReadStreaming(std::string("../resources/") + "sub/ok.txt"), std::nullopt);
        EXPECT_EQ(Resources::LoadAllTexts(name), Texts{});
        EXPECT_EQ(log.Count(platform::LogType::Warning), 3u);
    }
    // Dots inside a name are not a parent step.
    WriteText(dir_ / "resources" / "..hidden..txt", "dots");
    EXPECT_EQ(Resources::LoadText("..hidden..txt"), "dots");
}

}  // namespace
