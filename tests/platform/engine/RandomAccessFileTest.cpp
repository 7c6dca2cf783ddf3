/*
 * Reads ranges of a 13-byte file through RandomAccessFile and checks its limits and its errors for
 * unusable paths.
 */
#include "platform/engine/RandomAccessFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TempDir.h"

using platform::RandomAccessFile;
namespace fs = std::filesystem;

TEST(RandomAccessFileTest, ReadsRangesAndNothingPastTheEnd) {
    TempDir dir;
    const std::string bytes("bundle\0bytes\xff", 13);
    WriteText(dir / "a.bin", bytes);
    auto file = RandomAccessFile::Open(dir / "a.bin");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Size(), bytes.size());
    EXPECT_EQ(file->ReadAt(0, 13), bytes);
    // Offset 6 is the zero byte, so the range covers it and "byt".
    EXPECT_EQ(file->ReadAt(6, 4), std::string("\0byt", 4));
    // An empty range exactly at the end is still valid.
    EXPECT_EQ(file->ReadAt(13, 0), "");
    // 10 + 4 = 14 exceeds 13, so the read fails instead of returning the three bytes left.
    EXPECT_FALSE(file->ReadAt(10, 4)) << "a range past the end";
}

TEST(RandomAccessFileTest, AMissingFileOrAFolderIsAnErrorNamingThePath) {
    TempDir dir;
    for (const fs::path& path : {dir / "missing.bin", dir.Path()}) {
        std::string error;
        EXPECT_EQ(RandomAccessFile::Open(path, &error), nullptr) << path;
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    }
}
