/*
 * Runs the art writers against a scratch folder and reads back what they leave on disk. The PNG
 * files are decoded with cairo and compared with the catalog's sizes, with the manifest's lines,
 * with a second run and, for the launch pictures, with the loading page's own table. The scratch
 * folder is removed before and after each test, so no test sees another's files.
 */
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

// Binary mode keeps the bytes unchanged for comparison. A file that cannot be opened reads as an
// empty string.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ArtWriterTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        // The folder is only named here, not created: a test that needs it to exist creates it.
        root_ = fs::temp_directory_path() / ("cardart-test-" + std::to_string(::getpid()));
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
};

TEST_F(ArtWriterTest, WritesEveryItemAsAPngOfItsDesignSizeAtItsPixelsPerUnitAndListsItInOrder) {
    std::string error;
    // The parent folder does not exist yet either, so WriteArt has to create the whole path.
    ASSERT_TRUE(cardart::WriteArt(root_ / "art", error)) << error;

    std::istringstream manifest(ReadAll(root_ / "art" / cardart::kManifestName));
    for (const cardart::ArtItem& art : cardart::ArtCatalog()) {
        // The manifest is read in step with the catalog, one line per item, so a wrong order fails
        // as surely as a wrong name.
        std::string line;
        ASSERT_TRUE(std::getline(manifest, line)) << "manifest ends before " << art.item;
        ASSERT_EQ(line, art.package + " " + art.item + " " + art.item + ".png");
        const fs::path file = root_ / "art" / (art.item + ".png");
        cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
        ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << file;
        // The product can be fractional, so the expected size is rounded to the nearest whole
        // pixel.
        EXPECT_EQ(cairo_image_surface_get_width(png), std::lround(art.width * art.pixelsPerUnit)) << art.item;
        EXPECT_EQ(cairo_image_surface_get_height(png), std::lround(art.height * art.pixelsPerUnit)) << art.item;
        cairo_surface_destroy(png);
    }
    // A line left over after the last catalog item would name an image the catalog does not hold.
    std::string extra;
    EXPECT_FALSE(std::getline(manifest, extra)) << extra;
    EXPECT_FALSE(fs::exists(root_ / "art" / (std::string(cardart::kManifestName) + ".tmp")));
}

TEST_F(ArtWriterTest, WritesTheSameBytesEveryTime) {
    std::string error;
    ASSERT_TRUE(cardart::WriteArt(root_ / "first", error)) << error;
    ASSERT_TRUE(cardart::WriteArt(root_ / "second", error)) << error;
    for (const auto& entry : fs::directory_iterator(root_ / "first")) {
        // A file absent from the second folder reads as empty and so differs from any written PNG.
        const fs::path twin = root_ / "second" / entry.path().filename();
        EXPECT_EQ(ReadAll(entry.path()), ReadAll(twin)) << entry.path().filename();
    }
}

TEST_F(ArtWriterTest, ReportsAFolderThatCannotBeMade) {
    fs::create_directories(root_);
    // The temporary stream closes at the end of this statement, so the plain file is in place
    // before WriteArt tries to make a folder beneath it.
    std::ofstream(root_ / "taken") << "a file, not a folder";
    std::string error;
    EXPECT_FALSE(cardart::WriteArt(root_ / "taken" / "art", error));
    EXPECT_NE(error.find("taken"), std::string::npos) << error;
}

}  // namespace

// The launch pictures are the loading page as it first appears: its table, and its title on a box
// centred where the page's centre is.
TEST_F(ArtWriterTest, TheLaunchPicturesAreTheLoadingTableAndItsTitleCentredOnThePage) {
    std::string error;
    fs::create_directories(root_);
    ASSERT_TRUE(cardart::WriteLaunchImages(root_, error)) << error;
    ASSERT_TRUE(cardart::WriteArt(root_ / "art", error)) << error;
    cairo_surface_t* background = cairo_image_surface_create_from_png((root_ / cardart::kLaunchBackgroundName).c_str());
    cairo_surface_t* logo = cairo_image_surface_create_from_png((root_ / cardart::kLaunchLogoName).c_str());
    cairo_surface_t* table = cairo_image_surface_create_from_png((root_ / "art" / "Loading_Bg.png").c_str());
    // cairo reports a failed load through the surface's status, not through a null pointer, so
    // this comes before any size or pixel is read.
    for (cairo_surface_t* surface : {background, logo, table})
        ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(background), 540);
    EXPECT_EQ(cairo_image_surface_get_height(background), 960);
    // The title (820 by 560 design units from y 560) with as much below the page's centre as above.
    EXPECT_EQ(cairo_image_surface_get_width(logo), 410);
    // The page's centre is y 960, and the title starts 400 units above it. Another 400 below makes
    // a box 800 units high, or 400 pixels at half scale; the width is 820 / 2 = 410.
    EXPECT_EQ(cairo_image_surface_get_height(logo), 400);
    auto pixel = [](cairo_surface_t* surface, int x, int y) {
        cairo_surface_flush(surface);
        // The stride counts bytes and may exceed the width times four, so the row is found in
        // bytes before the cast to whole pixels.
        const auto* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<const uint32_t*>(row)[x];
    };
    // The table is drawn at the launch pictures' size.
    ASSERT_EQ(cairo_image_surface_get_width(table), 540);
    for (auto [x, y] : {std::pair{20, 900}, {270, 480}, {500, 40}}) {
        const uint32_t a = pixel(background, x, y), b = pixel(table, x, y);
        // The differences of all four channels are added up, and a total of 6 leaves room for
        // rounding only.
        int difference = 0;
        for (int shift = 0; shift < 32; shift += 8)
            difference += std::abs(int((a >> shift) & 255) - int((b >> shift) & 255));
        EXPECT_LE(difference, 6) << x << "," << y;
    }
    // Row 390 is 780 units down the box, at page y 1340, while the title ends at 1120. Row 250 is
    // at page y 1060, inside it.
    EXPECT_EQ(pixel(logo, 205, 390) >> 24, 0u) << "nothing below the title";
    EXPECT_EQ(pixel(logo, 205, 250) >> 24, 255u) << "the title's name";
    for (cairo_surface_t* surface : {background, logo, table}) cairo_surface_destroy(surface);
}
