/*
 * Draws rounded rectangles of assorted sizes with Bitmap::RoundedRect and checks the fill along
 * the middle lines, the border on straight sides, clear corners and symmetry in both directions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/render/Bitmap.h"
#include "support/CaseName.h"

using platform::Bitmap;
using platform::Color;

namespace {

struct ShapeCase {
    const char* name;
    int width, height;
    float border, radius;
};

// The fill is translucent and the border opaque, so the two differ in alpha as well as colour, and
// the fill's 200 must come through unchanged.
constexpr Color kFill{30, 120, 60, 200};
constexpr Color kBorder{240, 200, 90, 255};

}  // namespace

class RoundedRectTest : public ::testing::TestWithParam<ShapeCase> {};

// The shape is shaded a quarter at a time and mirrored: odd sizes have a middle row and column of
// their own, which must be filled like the rest.
TEST_P(RoundedRectTest, FillsTheInsideRingsTheBorderAndClearsTheCorners) {
    const ShapeCase& c = GetParam();
    auto shape = Bitmap::RoundedRect(c.width, c.height, kFill, c.border, kBorder, c.radius);
    ASSERT_NE(shape, nullptr);
    ASSERT_EQ(shape->Width(), c.width);
    ASSERT_EQ(shape->Height(), c.height);
    // Skips the border and one more pixel where edge shading may blend: a border of 2 on a height
    // of 20 checks rows 3 to 16. At a height of 1 the column loop is empty.
    const int inset = static_cast<int>(c.border) + 1;
    for (int y = inset; y < c.height - inset; ++y)
        EXPECT_EQ(shape->PixelAt(c.width / 2, y), kFill) << "middle column, row " << y;
    for (int x = inset; x < c.width - inset; ++x)
        EXPECT_EQ(shape->PixelAt(x, c.height / 2), kFill) << "middle row, column " << x;
    // Where the sides run straight, their middle pixels are the border's.
    if (c.border >= 1 && c.radius * 2 < std::min(c.width, c.height)) {
        EXPECT_EQ(shape->PixelAt(0, c.height / 2), kBorder);
        EXPECT_EQ(shape->PixelAt(c.width - 1, c.height / 2), kBorder);
        EXPECT_EQ(shape->PixelAt(c.width / 2, 0), kBorder);
        EXPECT_EQ(shape->PixelAt(c.width / 2, c.height - 1), kBorder);
    }
    // From radius 4 up the corner pixel is wholly outside the arc: its inner corner is 3 * 1.414 =
    // 4.24 from the arc's centre. At radius 3 that distance is 2.83, and the pixel would be partly
    // covered.
    if (c.radius >= 4) {
        for (auto [x, y] : {std::pair{0, 0}, {c.width - 1, 0}, {0, c.height - 1}, {c.width - 1, c.height - 1}})
            EXPECT_EQ(shape->PixelAt(x, y).a, 0) << "corner " << x << "," << y;
    }
    // Both mirrors hold pixel for pixel.
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            ASSERT_EQ(shape->PixelAt(x, y), shape->PixelAt(c.width - 1 - x, y)) << x << "," << y;
            ASSERT_EQ(shape->PixelAt(x, y), shape->PixelAt(x, c.height - 1 - y)) << x << "," << y;
        }
}

// A radius of 50 on 10x6 must still give a filled middle row and column.
INSTANTIATE_TEST_SUITE_P(Shapes, RoundedRectTest,
                         ::testing::Values(ShapeCase{"EvenWithBorder", 40, 20, 2, 8},
                                           ShapeCase{"OddWithBorder", 41, 21, 2, 8},
                                           ShapeCase{"OddNoBorder", 33, 17, 0, 6},
                                           ShapeCase{"SquareCorners", 12, 9, 1, 0}, ShapeCase{"Pill", 64, 28, 2, 14},
                                           ShapeCase{"OnePixelHigh", 9, 1, 0, 0},
                                           ShapeCase{"RadiusPastHalf", 10, 6, 0, 50}),
                         CaseName());
