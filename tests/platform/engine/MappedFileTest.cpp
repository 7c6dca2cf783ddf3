/*
 * Opens small files in a per-process temporary folder through MappedFile and checks the bytes it
 * shows and the errors it reports.
 */
#include "platform/engine/MappedFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

using platform::MappedFile;
namespace fs = std::filesystem;

namespace {

class MappedFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("klondike-mapped-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path Write(const std::string& name, const std::string& bytes) {
        // The temporary stream is destroyed at the end of this statement, so the bytes are on file
        // before the path is returned.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return dir_ / name;
    }
    fs::path dir_;
};

}  // namespace

TEST_F(MappedFileTest, MapsTheBytesOfAFileAndKeepsThemAfterARename) {
    // The explicit length keeps the zero byte and what follows: 6 + 1 + 5 + 1 = 13. A plain C
    // string would end after "bundle".
    const std::string bytes("bundle\0bytes\xff", 13);
    const fs::path path = Write("a.bin", bytes);
    auto file = MappedFile::Open(path);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Bytes(), bytes);
    // A new build renames its output over the old file: the mapping still shows the old bytes.
    fs::rename(Write("b.bin", "other"), path);
    EXPECT_EQ(file->Bytes(), bytes);

    auto empty = MappedFile::Open(Write("empty.bin", ""));
    // An empty file opens with an empty view; null is kept for failures.
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->Bytes().empty());
}

TEST_F(MappedFileTest, AMissingFileOrAFolderIsAnErrorNamingThePath) {
    // A folder exists and can be opened on POSIX systems, so it is tried separately from the
    // missing file.
    for (const fs::path& path : {dir_ / "missing.bin", dir_}) {
        std::string error;
        EXPECT_EQ(MappedFile::Open(path, &error), nullptr) << path;
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    }
}
