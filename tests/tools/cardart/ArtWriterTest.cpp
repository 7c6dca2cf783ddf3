#include "cardart/ArtWriter.h"

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <cairo.h>
#include <gtest/gtest.h>

#include "cardart/ArtCatalog.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ArtWriterTest : public testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("cardart-test-" + std::to_string(::getpid()));
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
};

TEST_F(ArtWriterTest, WritesEveryItemAsAPngOfTwiceItsDesignSizeAndListsItInOrder) {
    std::string error;
    ASSERT_TRUE(cardart::WriteArt(root_ / "art", error)) << error;

    std::istringstream manifest(ReadAll(root_ / "art" / cardart::kManifestName));
    for (const cardart::ArtItem& art : cardart::ArtCatalog()) {
        std::string line;
        ASSERT_TRUE(std::getline(manifest, line)) << "manifest ends before " << art.item;
        ASSERT_EQ(line, art.package + " " + art.item + " " + art.item + ".png");
        const fs::path file = root_ / "art" / (art.item + ".png");
        cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
        ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << file;
        EXPECT_EQ(cairo_image_surface_get_width(png), std::lround(art.width * 2)) << art.item;
        EXPECT_EQ(cairo_image_surface_get_height(png), std::lround(art.height * 2)) << art.item;
        cairo_surface_destroy(png);
    }
    std::string extra;
    EXPECT_FALSE(std::getline(manifest, extra)) << extra;
    EXPECT_FALSE(fs::exists(root_ / "art" / (std::string(cardart::kManifestName) + ".tmp")));
}

TEST_F(ArtWriterTest, WritesTheSameBytesEveryTime) {
    std::string error;
    ASSERT_TRUE(cardart::WriteArt(root_ / "first", error)) << error;
    ASSERT_TRUE(cardart::WriteArt(root_ / "second", error)) << error;
    for (const auto& entry : fs::directory_iterator(root_ / "first")) {
        const fs::path twin = root_ / "second" / entry.path().filename();
        EXPECT_EQ(ReadAll(entry.path()), ReadAll(twin)) << entry.path().filename();
    }
}

TEST_F(ArtWriterTest, ReportsAFolderThatCannotBeMade) {
    fs::create_directories(root_);
    std::ofstream(root_ / "taken") << "a file, not a folder";
    std::string error;
    EXPECT_FALSE(cardart::WriteArt(root_ / "taken" / "art", error));
    EXPECT_NE(error.find("taken"), std::string::npos) << error;
}

}  // namespace
