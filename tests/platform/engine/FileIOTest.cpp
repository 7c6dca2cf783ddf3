/*
 * Checks whole-file reading, atomic replacement, the setting aside of broken files and the
 * clearing of leftover temporaries, all on real files in a temporary folder. Most tests also list
 * the folder afterwards, because a stray or missing file matters as much as the result returned.
 * Failures are reported through return values and an error text: reads and KeepAside give an empty
 * optional, writes give false.
 */
#include "platform/engine/FileIO.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Directory iteration has no fixed order, so the names are sorted to be comparable with a literal
// list.
std::vector<std::string> FileNames(const fs::path& dir) {
    std::vector<std::string> names;
    for (auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileIOTest, RoundTripKeepsEveryByteAndReplacesTheOldFile) {
    TempDir dir;
    // The explicit length is needed because of the embedded NUL, which would otherwise end the
    // string after six bytes. It also takes in the literal's closing NUL as the 14th byte.
    const std::string binary("line\r\n\0\xff\xfe end", 14);
    // The old text is longer than the new, so writing over it in place without cutting it would
    // leave a tail that the comparison below would show.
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
    // The expected value is an optional holding an empty string, which differs from the nullopt
    // given for a missing file.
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
    // Each target fails for a reason that permissions play no part in. The survivor is the file
    // most at risk from the attempt, or simply an unrelated one when the parent is missing.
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
    // Besides temporaries, this rules out that the write created the "missing" folder by itself.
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

TEST(FileIOTest, KeepAsideKeepsEveryEarlierCopyUpToTheCap) {
    TempDir dir;
    const auto file = dir / "player.dat";
    // Seven broken files in turn: the first five keep their own copies, the later ones take the last.
    const std::vector<std::string> aside = {"player.dat.broken",   "player.dat.broken.2", "player.dat.broken.3",
                                            "player.dat.broken.4", "player.dat.broken.5", "player.dat.broken.5",
                                            "player.dat.broken.5"};
    // Copies 0 to 4 take the names from .broken to .broken.5. Then 5 and 6 each replace .broken.5,
    // which ends up holding "broken 6", while the four earlier copies stay as they were.
    for (std::size_t i = 0; i < aside.size(); ++i) {
        SCOPED_TRACE(i);
        WriteText(file, "broken " + std::to_string(i));
        std::string error;
        const auto kept = platform::KeepAside(file, &error);
        ASSERT_TRUE(kept.has_value()) << error;
        EXPECT_EQ(kept->filename(), aside[i]);
        // The file is moved, not copied, so its own name is free for a new save.
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(platform::ReadFile(*kept), "broken " + std::to_string(i));
    }
    EXPECT_EQ(platform::ReadFile(dir / "player.dat.broken"), "broken 0") << "the first copy is never replaced";
    EXPECT_EQ(platform::ReadFile(dir / "player.dat.broken.4"), "broken 3");
    EXPECT_EQ(FileNames(dir.Path()).size(), static_cast<std::size_t>(platform::KeptBrokenCopies));

    std::string error;
    // With nothing to set aside the result is empty, and the error names the file.
    EXPECT_EQ(platform::KeepAside(dir / "absent.dat", &error), std::nullopt);
    EXPECT_NE(error.find("absent.dat"), std::string::npos) << error;
}

TEST(FileIOTest, RemoveTemporariesRemovesOnlyWhatWritesOfThatFileLeft) {
    TempDir dir;
    // The form that counts is the file's name, then .tmp. and two runs of digits with a dot
    // between them.
    const std::vector<std::string> leftovers = {"player.dat.tmp.1234.0", "player.dat.tmp.99999.17"};
    // Near misses that must stay: a number missing or empty, letters in place of digits, text
    // after the second number, and temporaries of files whose names only resemble player.dat.
    const std::vector<std::string> others = {"player.dat",          "player.dat.broken",          "player.dat.tmp.",
                                             "player.dat.tmp.12",   "player.dat.tmp.1.2.x",       "player.dat.tmp.a.1",
                                             "player.dat.tmp..1",   "player.data.tmp.1.2",        "seed.dat.tmp.1.2",
                                             "xplayer.dat.tmp.1.2", "player.dat.tmp.1.2.tmp.3.4x"};
    for (const auto& name : leftovers) WriteText(dir / name, "{\"half\":");
    for (const auto& name : others) WriteText(dir / name, "kept");
    // The name fits the pattern, but this is a directory, so it is neither removed nor counted.
    fs::create_directory(dir / "player.dat.tmp.5.6");

    EXPECT_EQ(platform::RemoveTemporaries(dir / "player.dat"), 2);
    std::vector<std::string> expected = others;
    expected.push_back("player.dat.tmp.5.6");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FileNames(dir.Path()), expected);
    EXPECT_EQ(platform::RemoveTemporaries(dir / "player.dat"), 0);
    // A missing folder counts as nothing to remove and is not an error.
    EXPECT_EQ(platform::RemoveTemporaries(dir / "missing-folder" / "player.dat"), 0);
}

}  // namespace
