#include "platform/engine/FileIO.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> FileNames(const fs::path& dir) {
    std::vector<std::string> names;
    for (auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileIOTest, RoundTripKeepsEveryByteAndReplacesTheOldFile) {
    TempDir dir;
    const std::string binary("line\r\n\0\xff\xfe end", 14);
    ASSERT_TRUE(platform::WriteFileAtomic(dir / "save.dat", "old contents that are longer"));
    std::string error;
    ASSERT_TRUE(platform::WriteFileAtomic(dir / "save.dat", binary, &error)) << error;

    EXPECT_EQ(platform::ReadFile(dir / "save.dat"), binary);
    // No temporary file is left behind after a successful write.
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"save.dat"});
}

TEST(FileIOTest, EmptyDataGivesAnEmptyFileNotAMissingOne) {
    TempDir dir;
    ASSERT_TRUE(platform::WriteFileAtomic(dir / "empty", ""));
    EXPECT_EQ(platform::ReadFile(dir / "empty"), std::string());
}

// Failures that hold even for root, which ignores read-only folders.
TEST(FileIOTest, FailedWriteLeavesTheOldFileAndNoTemporary) {
    TempDir dir;
    WriteText(dir / "blocker", "a regular file");
    fs::create_directory(dir / "target-is-dir");
    WriteText(dir / "target-is-dir" / "inside", "x");

    struct Case {
        const char* name;
        fs::path target;
        fs::path survivor;  // a file whose content must not change
        std::string content;
    };
    const Case cases[] = {
        {"parent is a regular file", dir / "blocker" / "save.dat", dir / "blocker", "a regular file"},
        {"target is a directory", dir / "target-is-dir", dir / "target-is-dir" / "inside", "x"},
        {"parent is missing", dir / "missing" / "save.dat", dir / "blocker", "a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(platform::WriteFileAtomic(c.target, "new", &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(platform::ReadFile(c.survivor), c.content);
    }
    EXPECT_EQ(FileNames(dir.Path()), (std::vector<std::string>{"blocker", "target-is-dir"}));
    EXPECT_EQ(FileNames(dir / "target-is-dir"), std::vector<std::string>{"inside"});
}

TEST(FileIOTest, LeftoverTemporaryFromACrashIsNeverTheRealFile) {
    TempDir dir;
    WriteText(dir / "prefs.json.tmp.1234.0", "{\"half\":");
    EXPECT_EQ(platform::ReadFile(dir / "prefs.json"), std::nullopt);

    ASSERT_TRUE(platform::WriteFileAtomic(dir / "prefs.json", "{}"));
    EXPECT_EQ(platform::ReadFile(dir / "prefs.json"), "{}");
    // The leftover is neither read nor overwritten by the next write.
    EXPECT_EQ(platform::ReadFile(dir / "prefs.json.tmp.1234.0"), "{\"half\":");
}

TEST(FileIOTest, ReadFileGivesNothingForMissingFilesAndDirectories) {
    TempDir dir;
    EXPECT_EQ(platform::ReadFile(dir / "absent"), std::nullopt);
    EXPECT_EQ(platform::ReadFile(dir.Path()), std::nullopt);
}

}  // namespace
