#include "platform/render/Bitmap.h"

#include <gtest/gtest.h>
#include <png.h>

#include <functional>
#include <string>
#include <vector>

using platform::Bitmap;
using platform::Color;

namespace {

// A PNG written by libpng from rows of `channels` bytes a pixel (3: RGB, 4: RGBA).
std::string EncodePng(int width, int height, int channels, const std::function<Color(int, int)>& pixel) {
    std::vector<png_byte> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Color c = pixel(x, y);
            pixels.insert(pixels.end(), {c.r, c.g, c.b});
            if (channels == 4) pixels.push_back(c.a);
        }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr));
    std::string bytes(size, '\0');
    EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr));
    bytes.resize(size);
    return bytes;
}

// Blocks of 4x2 pixels in four colours: an 8x4 picture has one block of each.
Color Block(int x, int y) {
    static const Color colours[4] = {{200, 0, 0, 255}, {0, 160, 0, 255}, {0, 0, 120, 255}, {40, 80, 120, 255}};
    return colours[(y / 2 % 2) * 2 + x / 4 % 2];
}

void ExpectPixel(const Bitmap& bitmap, int x, int y, Color expected, const std::string& what) {
    const Color c = bitmap.PixelAt(x, y);
    EXPECT_EQ(c.r, expected.r) << what << " at " << x << "," << y;
    EXPECT_EQ(c.g, expected.g) << what << " at " << x << "," << y;
    EXPECT_EQ(c.b, expected.b) << what << " at " << x << "," << y;
    EXPECT_EQ(c.a, expected.a) << what << " at " << x << "," << y;
}

}  // namespace

TEST(BitmapPng, FullDecodesKeepEveryPixelInBothLayouts) {
    auto pattern = [](int x, int y) {
        return Color{static_cast<uint8_t>(x * 30), static_cast<uint8_t>(y * 50), static_cast<uint8_t>(x * y), 255};
    };
    auto translucent = [&](int x, int y) {
        Color c = pattern(x, y);
        c.a = static_cast<uint8_t>(40 + x * 20);
        return c;
    };
    for (int channels : {3, 4}) {
        const auto& source = channels == 4 ? std::function<Color(int, int)>(translucent) : pattern;
        const std::string png = EncodePng(7, 5, channels, source);
        int w = 0, h = 0;
        ASSERT_TRUE(Bitmap::PngSize(png, &w, &h));
        EXPECT_EQ(w, 7);
        EXPECT_EQ(h, 5);
        std::string error;
        // Asked for the picture's own size or more in either direction: the full decode.
        for (auto [askW, askH] : {std::pair{0, 0}, {7, 5}, {7, 2}, {3, 5}, {20, 20}}) {
            auto bitmap = Bitmap::FromPng(png, askW, askH, &error);
            ASSERT_TRUE(bitmap) << error;
            ASSERT_EQ(bitmap->Width(), 7);
            ASSERT_EQ(bitmap->Height(), 5);
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 7; ++x) ExpectPixel(*bitmap, x, y, source(x, y), std::to_string(channels));
        }
    }
}

TEST(BitmapPng, AReducedDecodeIsTheMeanOfThePixelsEachOneCovers) {
    for (int channels : {3, 4}) {
        const std::string png = EncodePng(8, 4, channels, Block);
        std::string error;
        auto half = Bitmap::FromPng(png, 2, 2, &error);
        ASSERT_TRUE(half) << error;
        ASSERT_EQ(half->Width(), 2);
        ASSERT_EQ(half->Height(), 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) ExpectPixel(*half, x, y, Block(x * 4, y * 2), "blocks");
        // Uneven: 8 columns onto 3 and 4 rows onto 3; each output pixel still lies in one block
        // or between two, never outside the colours it covers.
        auto uneven = Bitmap::FromPng(png, 3, 3, &error);
        ASSERT_TRUE(uneven) << error;
        ExpectPixel(*uneven, 0, 0, Block(0, 0), "uneven corner");
        ExpectPixel(*uneven, 2, 2, Block(7, 3), "uneven corner");
        const Color middle = uneven->PixelAt(1, 0);
        EXPECT_GT(middle.r, 0);
        EXPECT_LT(middle.r, 200);
        EXPECT_GT(middle.g, 0);
        EXPECT_LT(middle.g, 160);
    }
}

TEST(BitmapPng, ClearPixelsLendNoColourToAReducedPixel) {
    // Each 2x2 cell: one opaque red pixel and three clear black ones.
    const std::string png = EncodePng(4, 4, 4, [](int x, int y) {
        return x % 2 == 0 && y % 2 == 0 ? Color{255, 0, 0, 255} : Color{0, 0, 0, 0};
    });
    std::string error;
    auto reduced = Bitmap::FromPng(png, 2, 2, &error);
    ASSERT_TRUE(reduced) << error;
    ExpectPixel(*reduced, 1, 1, {255, 0, 0, 64}, "a quarter covered");
}

TEST(BitmapPng, BadOrCutBytesGiveNothingWithAReason) {
    const std::string png = EncodePng(16, 16, 4, Block);
    int w = 0, h = 0;
    EXPECT_FALSE(Bitmap::PngSize("not a picture at all, just words", &w, &h));
    EXPECT_FALSE(Bitmap::PngSize(png.substr(0, 20), &w, &h));
    for (const std::string& bytes :
         {std::string("not a picture at all, just words"), png.substr(0, png.size() / 2), png.substr(0, 40)}) {
        for (auto [askW, askH] : {std::pair{0, 0}, {4, 4}}) {
            std::string error;
            EXPECT_FALSE(Bitmap::FromPng(bytes, askW, askH, &error)) << bytes.size() << " bytes";
            EXPECT_FALSE(error.empty()) << bytes.size() << " bytes";
        }
    }
}
