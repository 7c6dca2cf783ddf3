/*
 * Checks PNG decoding, reduction and saving in Bitmap against pictures whose pixels are known
 * beforehand. EncodePng turns a pixel function into 8-bit RGB or RGBA bytes through libpng's
 * simplified API, while WritePicture uses the low-level API to reach palettes, greys, other
 * depths, interlacing and tRNS, and returns the expected RGBA beside the bytes. The tests decode
 * such bytes with Bitmap::FromPng and compare through ExpectPixel. The per-kind test compares its
 * reduced result with the reduction of a plain encoding of the same picture, so the averaging
 * itself is pinned down only by the tests that state reduced colours outright.
 */
#include "platform/render/Bitmap.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/FileIO.h"
#include "support/TempDir.h"

using platform::Bitmap;
using platform::Color;

namespace {

// A PNG written by libpng from rows of `channels` bytes a pixel (3: RGB, 4: RGBA).
std::string EncodePng(int width, int height, int channels, const std::function<Color(int, int)>& pixel) {
    // Rows lie end to end with no padding, which is what the row stride of 0 passed to libpng
    // below means. With 3 channels the alpha from the pixel function is dropped.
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
    // With a null buffer libpng writes nothing and only stores the needed byte count in size, so
    // the string can be allocated before the real write.
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr));
    std::string bytes(size, '\0');
    EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr));
    // The second call sets size to the bytes actually written; trimming to it keeps stray zero
    // bytes off the end.
    bytes.resize(size);
    return bytes;
}

// One colour type and depth of PNG, written by libpng's own encoder.
struct PngKind {
    // Becomes part of the generated test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    int colorType;  // PNG_COLOR_TYPE_*
    int bitDepth;
    bool interlaced;    // Adam7
    bool transparency;  // a tRNS chunk: palette alphas, or a grey or RGB colour that is clear
};

// A picture of the kind and the RGBA each of its pixels means.
struct KindPicture {
    // Both members are empty when libpng refused to write the picture.
    std::string png;
    std::vector<Color> expected;  // row by row
};

// Sample values from pixel index i: varied, and repeating so a tRNS key colour recurs.
KindPicture WritePicture(const PngKind& kind, int width, int height) {
    // The alphas here count only for kinds with transparency; otherwise each entry is expected to
    // be opaque. Entry 1 is fully clear yet still green, so a decoder that drops the colour of
    // clear pixels is caught.
    static const Color palette[6] = {{200, 0, 0, 255},   {0, 160, 0, 0},    {0, 0, 120, 128},
                                     {40, 80, 120, 255}, {255, 255, 0, 60}, {9, 9, 9, 200}};
    // Samples per pixel rather than colour components: a palette pixel is one sample, its index.
    const int channels = kind.colorType == PNG_COLOR_TYPE_GRAY || kind.colorType == PNG_COLOR_TYPE_PALETTE ? 1
                         : kind.colorType == PNG_COLOR_TYPE_GRAY_ALPHA                                     ? 2
                         : kind.colorType == PNG_COLOR_TYPE_RGB                                            ? 3
                                                                                                           : 4;
    const unsigned maxSample = (1u << kind.bitDepth) - 1;
    // An index must fit the depth: 1 bit allows 2 entries, while 4 and 8 bits have room for all 6.
    const int paletteSize = static_cast<int>(std::min(maxSample + 1, 6u));
    // An 8-bit value as a sample of the depth; 16-bit samples repeat the byte, so any reduction gives it back.
    auto sample = [&](unsigned value) { return kind.bitDepth == 16 ? value * 257 : value; };
    // Runs through 0, 23, 46 up to 230 and starts again every 11 pixels, so it fits a byte at any
    // index. In 16 bits, 23 becomes 23 * 257 = 0x1717, whose high byte is 23 again.
    auto level = [](int i) { return static_cast<unsigned>(i % 11 * 23); };
    KindPicture picture;
    std::vector<std::vector<unsigned>> samples(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int i = x + y * width;
            Color c{};
            std::vector<unsigned> s;
            // Palette must be tested first: PNG_COLOR_TYPE_PALETTE also has the
            // PNG_COLOR_MASK_COLOR bit set and would otherwise be written as RGB samples.
            if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
                c = palette[i % paletteSize];
                if (!kind.transparency) c.a = 255;
                s = {static_cast<unsigned>(i % paletteSize)};
            } else if (kind.colorType & PNG_COLOR_MASK_COLOR) {
                c = {static_cast<uint8_t>(level(i)), static_cast<uint8_t>(level(i + 3)),
                     static_cast<uint8_t>(level(i + 7)), static_cast<uint8_t>(channels == 4 ? i * 41 % 256 : 255)};
                // The samples are taken before the key colour clears c.a, because a tRNS key
                // changes what a pixel means, not what is stored for it.
                s = {sample(c.r), sample(c.g), sample(c.b)};
                if (channels == 4) s.push_back(sample(c.a));
                // Red is 0 only when i % 11 is 0, so no other pixel can match the key by accident.
                // The cleared pixel keeps its colour in the expected value.
                if (kind.transparency && i % 11 == 0) c.a = 0;  // the key colour is level(0), level(3), level(7)
            } else {
                // Grey of any depth: a sample of the depth, scaled up to 8 bits when read.
                const unsigned g = kind.bitDepth == 16 ? level(i) : static_cast<unsigned>(i * 5) % (maxSample + 1);
                // Full scale maps to 255: a 4-bit 5 becomes 5 * 255 / 15 = 85, and a 1-bit 1
                // becomes 255. At 8 bits the value is unchanged.
                const auto grey = static_cast<uint8_t>(kind.bitDepth == 16 ? g : g * 255 / maxSample);
                c = {grey, grey, grey, static_cast<uint8_t>(channels == 2 ? i * 41 % 256 : 255)};
                s = {sample(g)};
                if (channels == 2) s.push_back(sample(c.a));
                if (kind.transparency && g == 0) c.a = 0;  // the key grey is 0
            }
            picture.expected.push_back(c);
            samples[y].insert(samples[y].end(), s.begin(), s.end());
        }
    }
    // Rows packed at the depth: below 8 bits the first pixel in the high bits, 16 bits big-endian.
    const size_t rowBytes = (static_cast<size_t>(width) * channels * kind.bitDepth + 7) / 8;
    // The rows start at zero because samples below 8 bits are merged in with OR.
    std::vector<std::vector<png_byte>> rows(height, std::vector<png_byte>(rowBytes, 0));
    for (int y = 0; y < height; ++y)
        for (size_t n = 0; n < samples[y].size(); ++n) {
            const unsigned v = samples[y][n];
            if (kind.bitDepth == 16) {
                rows[y][2 * n] = static_cast<png_byte>(v >> 8);
                rows[y][2 * n + 1] = static_cast<png_byte>(v & 0xff);
            } else {
                const size_t bit = n * kind.bitDepth;
                // At 4 bits, sample 0 shifts left by 4 into the high half of byte 0 and sample 1
                // by 0 into the low half. At 8 bits the shift is 0 and each sample has its own
                // byte.
                rows[y][bit / 8] |= static_cast<png_byte>(v << (8 - kind.bitDepth - bit % 8));
            }
        }
    std::vector<png_bytep> rowPointers;
    // These point into rows, so rows must not be resized before png_write_image has run.
    for (auto& row : rows) rowPointers.push_back(row.data());

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, so this must be set up before the calls that can
    // fail. A jump makes setjmp return non-zero, and both libpng structs are freed on this path as
    // well as on the normal one.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "libpng refused to write " << kind.name;
        return {};
    }
    // Output goes straight into picture.png through the io pointer. The callback captures nothing,
    // as libpng takes a plain C function pointer.
    png_set_write_fn(
        png, &picture.png,
        [](png_structp p, png_bytep data, size_t size) {
            static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    png_set_IHDR(png, info, width, height, kind.bitDepth, kind.colorType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
        png_color colours[6];
        png_byte alphas[6];
        for (int n = 0; n < paletteSize; ++n) {
            colours[n] = {palette[n].r, palette[n].g, palette[n].b};
            alphas[n] = palette[n].a;
        }
        // The palette and tRNS must be set before png_write_info, which writes these chunks ahead
        // of the pixel data.
        png_set_PLTE(png, info, colours, paletteSize);
        if (kind.transparency) png_set_tRNS(png, info, alphas, paletteSize, nullptr);
    } else if (kind.transparency) {
        png_color_16 key{};
        // The key is given at the picture's own depth, hence sample(): level(3) is 69 at 8 bits
        // and 69 * 257 at 16. libpng uses the three colours for RGB and gray for grey pictures, so
        // filling both serves either type.
        key.red = static_cast<png_uint_16>(sample(level(0)));
        key.green = static_cast<png_uint_16>(sample(level(3)));
        key.blue = static_cast<png_uint_16>(sample(level(7)));
        key.gray = 0;
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    png_write_info(png, info);
    // Takes the whole picture and makes all seven Adam7 passes itself when the picture is
    // interlaced.
    png_write_image(png, rowPointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return picture;
}

// Blocks of 4x2 pixels in four colours: an 8x4 picture has one block of each.
Color Block(int x, int y) {
    static const Color colours[4] = {{200, 0, 0, 255}, {0, 160, 0, 255}, {0, 0, 120, 255}, {40, 80, 120, 255}};
    // Bit 0 of the index is the block column and bit 1 the block row. Pixel (7, 3) gives 1 * 2 + 1
    // = 3, the last colour, and the pattern repeats past 8x4.
    return colours[(y / 2 % 2) * 2 + x / 4 % 2];
}

// Channels are compared one by one without stopping, so a failure shows which of them differ;
// swapped red and blue, for instance, show up as two mismatches.
void ExpectPixel(const Bitmap& bitmap, int x, int y, Color expected, const std::string& what) {
    const Color c = bitmap.PixelAt(x, y);
    EXPECT_EQ(c.r, expected.r) << what << " at " << x << "," << y;
    EXPECT_EQ(c.g, expected.g) << what << " at " << x << "," << y;
    EXPECT_EQ(c.b, expected.b) << what << " at " << x << "," << y;
    EXPECT_EQ(c.a, expected.a) << what << " at " << x << "," << y;
}

}  // namespace

// Red depends on x, green on y and blue on both, so a flipped, shifted or transposed picture does
// not match. In the translucent version alpha runs from 40 to 160 and never reaches 0.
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
        // Both branches become a std::function, and the reference keeps that temporary alive for
        // the whole pass.
        const auto& source = channels == 4 ? std::function<Color(int, int)>(translucent) : pattern;
        const std::string png = EncodePng(7, 5, channels, source);
        int w = 0, h = 0;
        ASSERT_TRUE(Bitmap::PngSize(png, &w, &h));
        EXPECT_EQ(w, 7);
        EXPECT_EQ(h, 5);
        std::string error;
        // Asked for the picture's own size or more in either direction: the full decode.
        for (auto [askW, askH] : {std::pair{0, 0}, {7, 5}, {7, 2}, {3, 5}, {20, 20}}) {
            // Sizes 7x2 and 3x5 show that matching the picture in just one direction already rules
            // out a reduction.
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
        // Going from 8x4 to 2x2, each output pixel covers exactly one 4x2 block, so its mean is
        // the block's colour with no rounding.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) ExpectPixel(*half, x, y, Block(x * 4, y * 2), "blocks");
        // Uneven: 8 columns onto 3 and 4 rows onto 3; each output pixel still lies in one block
        // or between two, never outside the colours it covers.
        auto uneven = Bitmap::FromPng(png, 3, 3, &error);
        ASSERT_TRUE(uneven) << error;
        ExpectPixel(*uneven, 0, 0, Block(0, 0), "uneven corner");
        ExpectPixel(*uneven, 2, 2, Block(7, 3), "uneven corner");
        // An even split gives this pixel columns 2.67 to 5.33, across the red and green edge at 4,
        // and rows 0 to 1.33, which stay in the upper blocks. It must therefore hold some of both
        // colours and the full amount of neither.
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
    // Alpha is the plain mean, 255 / 4 = 63.75, rounded to 64. Red is weighted by alpha and stays
    // 255; an unweighted mean would darken it to about 64.
    ExpectPixel(*reduced, 1, 1, {255, 0, 0, 64}, "a quarter covered");
}

TEST(BitmapPng, BadOrCutBytesGiveNothingWithAReason) {
    const std::string png = EncodePng(16, 16, 4, Block);
    int w = 0, h = 0;
    EXPECT_FALSE(Bitmap::PngSize("not a picture at all, just words", &w, &h));
    // Twenty bytes hold the 8-byte signature, the IHDR length and type, and the width, but stop
    // just before the height.
    EXPECT_FALSE(Bitmap::PngSize(png.substr(0, 20), &w, &h));
    // The 40-byte cut keeps the whole IHDR chunk, which ends at byte 33, but not one complete
    // chunk header after it. The half-length cut goes further into the file.
    for (const std::string& bytes :
         {std::string("not a picture at all, just words"), png.substr(0, png.size() / 2), png.substr(0, 40)}) {
        // Bad bytes are tried both with no size asked for and with a reduction from 16x16 to 4x4.
        for (auto [askW, askH] : {std::pair{0, 0}, {4, 4}}) {
            // A fresh string each time, so a reason left by an earlier failure cannot satisfy the
            // check.
            std::string error;
            EXPECT_FALSE(Bitmap::FromPng(bytes, askW, askH, &error)) << bytes.size() << " bytes";
            EXPECT_FALSE(error.empty()) << bytes.size() << " bytes";
        }
    }
}

// Gives the parameterised test below one PngKind per run.
class BitmapPngKind : public ::testing::TestWithParam<PngKind> {};

TEST_P(BitmapPngKind, DecodesToTheRgbaItMeansWholeAndReduced) {
    constexpr int kWidth = 9, kHeight = 7;  // odd, so Adam7's passes cover the picture unevenly
    const PngKind& kind = GetParam();
    const KindPicture picture = WritePicture(kind, kWidth, kHeight);
    std::string error;
    auto whole = Bitmap::FromPng(picture.png, &error);
    ASSERT_TRUE(whole) << error;
    ASSERT_EQ(whole->Width(), kWidth);
    ASSERT_EQ(whole->Height(), kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) ExpectPixel(*whole, x, y, picture.expected[y * kWidth + x], kind.name);

    // Reduced, it is the reduction of the same picture written as plain RGB(A).
    const bool opaque = (kind.colorType & PNG_COLOR_MASK_ALPHA) == 0 && !kind.transparency;
    const std::string plain =
        EncodePng(kWidth, kHeight, opaque ? 3 : 4, [&](int x, int y) { return picture.expected[y * kWidth + x]; });
    // 9x7 onto 4x3 does not divide evenly in either direction, so output pixels share source
    // pixels at their edges.
    auto reduced = Bitmap::FromPng(picture.png, 4, 3, &error);
    ASSERT_TRUE(reduced) << error;
    auto expected = Bitmap::FromPng(plain, 4, 3, &error);
    ASSERT_TRUE(expected) << error;
    ASSERT_EQ(reduced->Width(), 4);
    ASSERT_EQ(reduced->Height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            ExpectPixel(*reduced, x, y, expected->PixelAt(x, y), std::string(kind.name) + " reduced");
}

// Covers each colour type, depths from 1 to 16 bits, and interlacing and tRNS both apart and
// together.
INSTANTIATE_TEST_SUITE_P(Kinds, BitmapPngKind,
                         ::testing::Values(PngKind{"palette", PNG_COLOR_TYPE_PALETTE, 8, false, false},
                                           PngKind{"palette_4bit_trns", PNG_COLOR_TYPE_PALETTE, 4, false, true},
                                           PngKind{"palette_1bit_interlaced", PNG_COLOR_TYPE_PALETTE, 1, true, false},
                                           PngKind{"grey_1bit", PNG_COLOR_TYPE_GRAY, 1, false, false},
                                           PngKind{"grey_4bit_trns", PNG_COLOR_TYPE_GRAY, 4, false, true},
                                           PngKind{"grey", PNG_COLOR_TYPE_GRAY, 8, false, false},
                                           PngKind{"grey_16bit", PNG_COLOR_TYPE_GRAY, 16, false, false},
                                           PngKind{"grey_alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false},
                                           PngKind{"grey_alpha_16bit_interlaced", PNG_COLOR_TYPE_GRAY_ALPHA, 16, true,
                                                   false},
                                           PngKind{"rgb_trns", PNG_COLOR_TYPE_RGB, 8, false, true},
                                           PngKind{"rgb_16bit", PNG_COLOR_TYPE_RGB, 16, false, false},
                                           PngKind{"rgb_interlaced", PNG_COLOR_TYPE_RGB, 8, true, false},
                                           PngKind{"rgb_16bit_trns_interlaced", PNG_COLOR_TYPE_RGB, 16, true, true},
                                           PngKind{"rgba_16bit", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false},
                                           PngKind{"rgba_interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, false}),
                         [](const ::testing::TestParamInfo<PngKind>& kind) { return std::string(kind.param.name); });

TEST(BitmapPng, SavedFilesReadBackPixelForPixelAndAFailedSaveSaysWhy) {
    auto bitmap = Bitmap::Create(13, 6);
    ASSERT_TRUE(bitmap);
    // Column 0 is fully clear but keeps its green value, so the file must preserve colour under
    // zero alpha. Elsewhere alpha goes no lower than 255 - 12 * 5 = 195.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 13; ++x)
            bitmap->SetPixel(x, y,
                             {static_cast<uint8_t>(x * 19), static_cast<uint8_t>(y * 40), static_cast<uint8_t>(x * y),
                              static_cast<uint8_t>(x == 0 ? 0 : 255 - x * y)});
    TempDir dir;
    const auto path = dir.Path() / "shot.png";
    std::string error;
    ASSERT_TRUE(bitmap->SavePng(path.string(), &error)) << error;
    const auto bytes = platform::ReadFile(path);
    ASSERT_TRUE(bytes);
    auto back = Bitmap::FromPng(*bytes, &error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->Width(), 13);
    ASSERT_EQ(back->Height(), 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 13; ++x) ExpectPixel(*back, x, y, bitmap->PixelAt(x, y), "saved");

    // The parent folder does not exist, so the file cannot be opened. The message must name the
    // path, and the failed save must not leave a file behind.
    const auto nowhere = dir.Path() / "no-such-folder" / "shot.png";
    EXPECT_FALSE(bitmap->SavePng(nowhere.string(), &error));
    EXPECT_NE(error.find(nowhere.string()), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}
