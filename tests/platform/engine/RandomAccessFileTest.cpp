#include "platform/engine/RandomAccessFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

using platform::RandomAccessFile;
namespace fs = std::filesystem;

namespace {

class RandomAccessFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("klondike-ranges-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

}  // namespace

TEST_F(RandomAccessFileTest, ReadsRangesAndNothingPastTheEnd) {
    const std::string bytes("bundle\0bytes\xff", 13);
    std::ofstream(dir_ / "a.bin", std::ios::binary) << bytes;
    auto file = RandomAccessFile::Open(dir_ / "a.bin");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Size(), bytes.size());
    EXPECT_EQ(file->ReadAt(0, 13), bytes);
    EXPECT_EQ(file->ReadAt(6, 4), std::string("\0byt", 4));
    EXPECT_EQ(file->ReadAt(13, 0), "");
    EXPECT_FALSE(file->ReadAt(10, 4)) << "a range past the end";
}

TEST_F(RandomAccessFileTest, AMissingFileOrAFolderIsAnErrorNamingThePath) {
    for (const fs::path& path : {dir_ / "missing.bin", dir_}) {
        std::string error;
        EXPECT_EQ(RandomAccessFile::Open(path, &error), nullptr) << path;
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    }
}
