#include "cardart/ArtWriter.h"

#include <unistd.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <cairo.h>
#include <gtest/gtest.h>

#include "cardart/ArtCatalog.h"
#include "cardart/LaunchImage.h"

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

TEST_F(ArtWriterTest, WritesEveryItemAsAPngOfItsDesignSizeAtItsPixelsPerUnitAndListsItInOrder) {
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
        EXPECT_EQ(cairo_image_surface_get_width(png), std::lround(art.width * art.pixelsPerUnit)) << art.item;
        EXPECT_EQ(cairo_image_surface_get_height(png), std::lround(art.height * art.pixelsPerUnit)) << art.item;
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

// The launch picture is the loading page as it first appears: the table, with the title where the
// page puts it.
TEST_F(ArtWriterTest, TheLaunchPictureIsTheLoadingTableWithItsTitle) {
    std::string error;
    fs::create_directories(root_);
    ASSERT_TRUE(cardart::WriteLaunchImage(root_ / "launch.png", error)) << error;
    ASSERT_TRUE(cardart::WriteArt(root_ / "art", error)) << error;
    cairo_surface_t* launch = cairo_image_surface_create_from_png((root_ / "launch.png").c_str());
    cairo_surface_t* table = cairo_image_surface_create_from_png((root_ / "art" / "Loading_Bg.png").c_str());
    ASSERT_EQ(cairo_surface_status(launch), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_surface_status(table), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(launch), 540);
    ASSERT_EQ(cairo_image_surface_get_height(launch), 960);
    // A pixel of each, in launch-picture pixels (the table is drawn at twice that).
    auto pixel = [](cairo_surface_t* surface, int x, int y, int scale) {
        cairo_surface_flush(surface);
        const auto* row = cairo_image_surface_get_data(surface) + y * scale * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<const uint32_t*>(row)[x * scale];
    };
    auto near = [](uint32_t a, uint32_t b) {
        int sum = 0;
        for (int shift = 0; shift < 24; shift += 8) sum += std::abs(int((a >> shift) & 255) - int((b >> shift) & 255));
        return sum <= 6;
    };
    EXPECT_TRUE(near(pixel(launch, 20, 900, 1), pixel(table, 20, 900, 2))) << "the table around the title";
    EXPECT_FALSE(near(pixel(launch, 270, 420, 1), pixel(table, 270, 420, 2))) << "the title over the table";
    cairo_surface_destroy(launch);
    cairo_surface_destroy(table);
}
