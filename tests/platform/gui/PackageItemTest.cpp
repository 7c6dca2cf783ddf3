/*
 * Checks how a package image is decoded, scaled down and kept, by counting how often its file is
 * read. Each test builds its own item over a PNG written to a temporary folder, then asks for the
 * image at various sizes and compares sizes, pixels, object identity and the read count.
 */
#include "platform/gui/PackageItem.h"

#include <gtest/gtest.h>

#include "platform/engine/FileIO.h"
#include "platform/render/Bitmap.h"
#include "support/TempDir.h"

using namespace platform;

namespace {

// An item whose 40x20 PNG is read through a resolver that counts the reads.
struct PictureItem {
    PictureItem() {
        // Red is x * 6, at most 39 * 6 = 234, so it fits a byte and grows steadily to the right,
        // while blue is constant.
        auto picture = Bitmap::Create(40, 20);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x) picture->SetPixel(x, y, {static_cast<uint8_t>(x * 6), 0, 200, 255});
        const auto path = dir.Path() / "picture.png";
        std::string error;
        EXPECT_TRUE(picture->SavePng(path.string(), &error)) << error;
        bytes = ReadFile(path).value_or("");
        item.type = ObjectType::Image;
        item.file = "picture.png";
        // The resolver points back at this struct, so a PictureItem must stay where it was built
        // and not be copied or moved. Reads are counted before the name is checked, so failed ones
        // count too.
        item.resolver = std::make_shared<const ImageResolver>([this](const std::string& file) {
            ++reads;
            return file == "picture.png" && !bytes.empty() ? std::optional(bytes) : std::nullopt;
        });
    }
    TempDir dir;
    std::string bytes;
    int reads = 0;
    PackageItem item;
};

}  // namespace

TEST(PackageItemImage, DrawnSmallItKeepsOnlyACopyAtTheLargestDrawnSize) {
    PictureItem p;
    EXPECT_EQ(p.item.ImageSize(), (Vec2{40, 20}));
    // A weak pointer watches the full decode without keeping it alive.
    std::weak_ptr<Bitmap> full = p.item.Image();

    auto small = p.item.ImageAt(10, 5);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->Width(), 10);
    EXPECT_EQ(small->Height(), 5);
    EXPECT_TRUE(full.expired()) << "the full decode is let go";
    EXPECT_EQ(p.item.ImageAt(8, 4), small) << "a smaller draw reuses the copy";
    EXPECT_EQ(p.reads, 1);

    // The kept copy is 10 wide, too narrow for 12, so the file is read again and the new copy also
    // serves the smaller size.
    auto wider = p.item.ImageAt(12, 5);
    EXPECT_EQ(p.reads, 2) << "a larger draw decodes again";
    EXPECT_EQ(wider->Width(), 12);
    EXPECT_EQ(wider->Height(), 5);
    EXPECT_EQ(p.item.ImageAt(10, 5), wider);
    // The copy keeps the picture: red grows from left to right.
    EXPECT_LT(wider->PixelAt(0, 2).r, wider->PixelAt(11, 2).r);
    EXPECT_EQ(wider->PixelAt(6, 2).b, 200);
    // The size still describes the picture in the file, not the small copy that is kept.
    EXPECT_EQ(p.item.ImageSize(), (Vec2{40, 20}));
}

// Reaching the full size on one side is enough: 40x5 and 10x20 also give the full decode.
TEST(PackageItemImage, DrawnAtOrAboveItsSizeItIsTheFullDecode) {
    for (auto [w, h] : {std::pair{40, 20}, {80, 40}, {40, 5}, {10, 20}}) {
        PictureItem p;
        auto drawn = p.item.ImageAt(w, h);
        ASSERT_TRUE(drawn) << w << "x" << h;
        EXPECT_EQ(drawn, p.item.Image()) << w << "x" << h;
        EXPECT_EQ(drawn->Width(), 40);
    }
}

TEST(PackageItemImage, AMissingFileGivesNothingAtAnySize) {
    PictureItem p;
    p.item.file = "gone.png";
    EXPECT_FALSE(p.item.ImageAt(10, 5));
    EXPECT_EQ(p.item.ImageSize(), (Vec2{0, 0}));
    EXPECT_EQ(p.reads, 1) << "a failed image is not read again";
}
