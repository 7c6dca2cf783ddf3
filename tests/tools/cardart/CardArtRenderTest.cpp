/*
 * Renders catalogue items through cairo and judges the pixels: colours, coverage, transparency and
 * the number of separate shapes. Item finds an entry by name, Picture renders it once and keeps
 * the surface, and the tests sample it mostly in design units, which Picture scales to pixels. For
 * card faces, ink means whatever Differs from the Ground colour; InkBlobs and InkIn both build on
 * that pair, so moving the ground sample or the threshold shifts the results of every test that
 * uses them.
 */
#include <cmath>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cardart/ArtCatalog.h"
#include "cardart/ArtItem.h"

namespace {

using cardart::ArtCatalog;
using cardart::ArtItem;
using cardart::kPixelsPerUnit;

// Straight colour with channels from 0 to 255, not multiplied by alpha. The default value is fully
// transparent black.
struct Pixel {
    int r = 0, g = 0, b = 0, a = 0;
    // Integer brightness with weights 3, 6 and 1 out of 10: white gives 255, pure red 765 / 10 =
    // 76.
    int Luma() const { return (r * 3 + g * 6 + b) / 10; }
};

// A rendered item read back in design units.
class Picture {
public:
    explicit Picture(const ArtItem& art) : surface_(cardart::Render(art)) {}

    // In pixels, like the height; divide by kPixelsPerUnit to get design units.
    int Width() const { return cairo_image_surface_get_width(surface_.get()); }
    int Height() const { return cairo_image_surface_get_height(surface_.get()); }

    // There is no bounds check, so x and y must lie inside the surface. Rows are found by the
    // stride, which counts bytes and may be larger than four times the width.
    Pixel AtPixel(int x, int y) const {
        const unsigned char* row =
            cairo_image_surface_get_data(surface_.get()) + y * cairo_image_surface_get_stride(surface_.get());
        // Cairo keeps an ARGB32 pixel as one 32-bit word in native byte order, so shifting the
        // word gives the right channels on any machine.
        const std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[x];
        Pixel p;
        p.a = static_cast<int>(argb >> 24);
        // A fully transparent pixel has no colour to recover, and the divisions below would be by
        // zero.
        if (p.a == 0) return p;
        // Cairo stores colour multiplied by alpha; this undoes it. A stored 64 at alpha 128
        // becomes 64 * 255 / 128 = 127.
        p.r = static_cast<int>(((argb >> 16) & 0xff) * 255 / p.a);
        p.g = static_cast<int>(((argb >> 8) & 0xff) * 255 / p.a);
        p.b = static_cast<int>((argb & 0xff) * 255 / p.a);
        return p;
    }
    Pixel At(double x, double y) const {
        return AtPixel(static_cast<int>(x * kPixelsPerUnit), static_cast<int>(y * kPixelsPerUnit));
    }

    // The whole pixel buffer, for exact comparison: two pictures are equal only if no byte
    // differs.
    std::string Bytes() const {
        const auto* data = reinterpret_cast<const char*>(cairo_image_surface_get_data(surface_.get()));
        return std::string(data, static_cast<std::size_t>(cairo_image_surface_get_stride(surface_.get())) * Height());
    }

private:
    cardart::Surface surface_;
};

// The reference points into the catalogue itself. An unknown name throws, so the test that asked
// fails with that name.
const ArtItem& Item(const std::string& package, const std::string& name) {
    for (const ArtItem& art : ArtCatalog()) {
        if (art.package == package && art.item == name) return art;
    }
    throw std::runtime_error("no item " + name);
}

// The name labels failures; the plain function pointer is enough because the lambdas below capture
// nothing.
struct FaceStyle {
    const char* name;
    std::string (*face)(const std::string& suit, int rank);
};

const FaceStyle kFaceStyles[] = {
    {"normal", [](const std::string& s, int r) { return "Front" + s + std::to_string(r) + "_##"; }},
    {"night", [](const std::string& s, int r) { return "Front" + s + "_Night_" + std::to_string(r); }},
    {"eye-care", [](const std::string& s, int r) { return "Front" + s + "_huyan_" + std::to_string(r); }},
};

const char* const kSuitNames[] = {"Spade", "Diamond", "Club", "Heart"};

// Sums the three channel differences and ignores alpha. Against a white ground a grey of 215 gives
// exactly 120 and still counts as ground, while 214 gives 123 and counts as ink, so the palest
// antialiased edges drop out.
bool Differs(Pixel a, Pixel b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 120; }

// The face's ground, at the left edge halfway down, where no ink ever goes.
Pixel Ground(const Picture& face) { return face.At(5, 115); }

// Separate blobs of ink in the pip field between the two corner indices (4-connected flood fill).
int InkBlobs(const Picture& face) {
    const Pixel ground = Ground(face);
    // The window is centred on the 154 by 231 card: 18 units in from either side and 50 from top
    // and bottom, which keeps the corner indices out of the count.
    const int x0 = static_cast<int>(18 * kPixelsPerUnit), x1 = static_cast<int>(136 * kPixelsPerUnit);
    const int y0 = static_cast<int>(50 * kPixelsPerUnit), y1 = static_cast<int>(181 * kPixelsPerUnit);
    std::vector<std::vector<char>> seen(y1 - y0, std::vector<char>(x1 - x0, 0));
    int blobs = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (seen[y - y0][x - x0] || !Differs(face.AtPixel(x, y), ground)) continue;
            // An unseen ink pixel starts a new blob, and the fill below marks all that is
            // connected to it. There is no minimum size, so even a single stray pixel adds one.
            ++blobs;
            std::vector<std::pair<int, int>> stack{{x, y}};
            // Pixels are marked when pushed, not when popped, so none enters the stack twice.
            seen[y - y0][x - x0] = 1;
            while (!stack.empty()) {
                const auto [cx, cy] = stack.back();
                stack.pop_back();
                for (const auto& [nx, ny] : {std::pair{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}}) {
                    // The range tests must come before the lookup in `seen`, which covers the
                    // window only.
                    if (nx < x0 || nx >= x1 || ny < y0 || ny >= y1 || seen[ny - y0][nx - x0]) continue;
                    if (!Differs(face.AtPixel(nx, ny), ground)) continue;
                    seen[ny - y0][nx - x0] = 1;
                    stack.push_back({nx, ny});
                }
            }
        }
    }
    return blobs;
}

// The mean colour of the ink in a box, and how much of the box it covers.
struct Ink {
    // Stays transparent black when the box holds no ink, so read it together with `cover`.
    Pixel mean;
    double cover = 0;
};

// Takes the box in design units, with the right and bottom edges excluded. It must lie within the
// picture and span at least one pixel, or the share would be zero divided by zero.
Ink InkIn(const Picture& face, double x0, double y0, double x1, double y1) {
    const Pixel ground = Ground(face);
    long r = 0, g = 0, b = 0, count = 0, total = 0;
    for (int y = static_cast<int>(y0 * kPixelsPerUnit); y < static_cast<int>(y1 * kPixelsPerUnit); ++y) {
        for (int x = static_cast<int>(x0 * kPixelsPerUnit); x < static_cast<int>(x1 * kPixelsPerUnit); ++x) {
            ++total;
            const Pixel p = face.AtPixel(x, y);
            if (!Differs(p, ground)) continue;
            r += p.r, g += p.g, b += p.b, ++count;
        }
    }
    Ink ink;
    ink.cover = static_cast<double>(count) / total;
    if (count > 0)
        ink.mean = {static_cast<int>(r / count), static_cast<int>(g / count), static_cast<int>(b / count), 255};
    return ink;
}

TEST(CardArtRenderTest, GroundsTellTheThreeStylesApart) {
    const Pixel normal = Ground(Picture(Item("Common", "FrontClub5_##")));
    const Pixel night = Ground(Picture(Item("Common", "FrontClub_Night_5")));
    const Pixel eye = Ground(Picture(Item("Common", "FrontClub_huyan_5")));
    EXPECT_GE(normal.Luma(), 250);
    EXPECT_LE(night.Luma(), 70);
    // Cream: bright, warm, never pure white.
    EXPECT_GE(eye.Luma(), 200);
    // Pure white has a brightness of 255 and would fail here.
    EXPECT_LE(eye.Luma(), 245);
    EXPECT_GT(eye.r, eye.b + 30);
    for (const Pixel p : {normal, night, eye}) EXPECT_EQ(p.a, 255);
}

TEST(CardArtRenderTest, CornerIndexIsLargeInkOfTheSuitColourAndShowsInTheOverlapStrip) {
    for (const FaceStyle& style : kFaceStyles) {
        for (const char* suit : kSuitNames) {
            // An ace, the one rank with two digits and a court card stand for all thirteen.
            for (int rank : {1, 10, 12}) {
                const std::string name = style.face(suit, rank);
                const Picture face(Item("Common", name));
                // The rank at the left and the suit at the right, already within the 23 units that a
                // covered card keeps in view.
                const Ink rankInk = InkIn(face, 0, 0, 77, 23);
                const Ink suitInk = InkIn(face, 100, 0, 154, 23);
                // For the rank box, 77 by 23 units, this asks for more than about 212 square units
                // of ink; for the suit box, 54 by 23, about 149.
                EXPECT_GT(rankInk.cover, 0.12) << style.name << " " << name;
                EXPECT_GT(suitInk.cover, 0.12) << style.name << " " << name;
                // Averages rank and suit together, over the full width and further down than the
                // strip above. Without ink the mean would be black and pass as a black suit, which
                // the cover checks rule out.
                const Pixel ink = InkIn(face, 0, 0, 154, 48).mean;
                const bool red = std::string(suit) == "Diamond" || std::string(suit) == "Heart";
                if (red) {
                    EXPECT_GT(ink.r, ink.g + 60) << style.name << " " << name;
                } else {
                    // Compares the channels with each other and not with a brightness, so dark ink
                    // on a light ground and light ink on the night ground both pass as neutral.
                    EXPECT_LT(std::abs(ink.r - ink.g), 30) << style.name << " " << name;
                    EXPECT_LT(std::abs(ink.r - ink.b), 40) << style.name << " " << name;
                }
            }
        }
    }
}

TEST(CardArtRenderTest, AcesAndNumberCardsShowAsManyPipsAsTheirRank) {
    for (const FaceStyle& style : kFaceStyles) {
        for (const char* suit : kSuitNames) {
            for (int rank = 1; rank <= 10; ++rank) {
                const std::string name = style.face(suit, rank);
                // Works only while each pip is one connected shape and no two touch: two touching
                // pips on a ten would count as 9.
                EXPECT_EQ(InkBlobs(Picture(Item("Common", name))), rank) << style.name << " " << name;
            }
        }
    }
}

TEST(CardArtRenderTest, EveryFaceDiffersFromEveryOtherAndFromItsTwinsInTheOtherStyles) {
    std::set<std::string> seen;
    for (const FaceStyle& style : kFaceStyles) {
        for (const char* suit : kSuitNames) {
            for (int rank = 1; rank <= 13; ++rank) {
                const std::string name = style.face(suit, rank);
                // The insertion reports false when the same bytes are already in the set, so each
                // picture is compared with all earlier ones. The name printed is that of the later
                // twin.
                EXPECT_TRUE(seen.insert(Picture(Item("Common", name)).Bytes()).second) << name;
            }
        }
    }
    // The backs go into the same set, so they are compared with the 156 faces as well as with each
    // other.
    for (const char* back : {"Game_ImgP_CardBack", "Game_ImgP_CardBack_night", "Game_ImgP_CardBack_huyan"}) {
        EXPECT_TRUE(seen.insert(Picture(Item("Common", back)).Bytes()).second) << back;
    }
}

TEST(CardArtRenderTest, CourtCardsCarryDistinctMotifsAboveTheLetter) {
    // The motif band of J, Q and K differs pairwise; only the rank changes between them.
    const Picture jack(Item("Common", "FrontSpade11_##"));
    const Picture queen(Item("Common", "FrontSpade12_##"));
    const Picture king(Item("Common", "FrontSpade13_##"));
    auto differing = [](const Picture& a, const Picture& b) {
        int count = 0;
        // Half-unit steps take 84 rows of 188 samples, 15792 in all, so the limit of 300 is about
        // two percent of the band. Sampling in design units keeps that share independent of the
        // render scale.
        for (double y = 58; y < 100; y += 0.5) {
            for (double x = 30; x < 124; x += 0.5) count += Differs(a.At(x, y), b.At(x, y)) ? 1 : 0;
        }
        return count;
    };
    EXPECT_GT(differing(jack, queen), 300);
    EXPECT_GT(differing(queen, king), 300);
    EXPECT_GT(differing(jack, king), 300);
}

TEST(CardArtRenderTest, SlotMarksLetTheTableShowThroughAndCarryASign) {
    for (const char* mark :
         {"Game_Img_NoCard_Refresh", "CardBack_End_night", "CardBack_End_huyan", "Game_Img_NoCardPanel",
          "OptCard_End_night", "OptCard_End_huyan", "Game_Img_GoaLA", "PutCard_Start_night", "PutCard_Start_huyan"}) {
        const Picture picture(Item("Main", mark));
        // The point (20, 20) samples the mark's fill, which must be tinted but less than half
        // opaque.
        EXPECT_GT(picture.At(20, 20).a, 0) << mark;
        EXPECT_LT(picture.At(20, 20).a, 128) << mark;
        int sign = 0;
        for (double y = 85; y < 146; y += 1) {
            // A sample belongs to the sign when its alpha exceeds the fill's by more than 40. The
            // grid has 61 by 65 points, so 200 of them are about five percent.
            for (double x = 45; x < 110; x += 1) sign += picture.At(x, y).a > picture.At(20, 20).a + 40 ? 1 : 0;
        }
        EXPECT_GT(sign, 200) << mark;
    }
}

TEST(CardArtRenderTest, TipIconsAreOpaqueChipsWithTheSuitInItsColour) {
    for (const char* suit : kSuitNames) {
        const Picture icon(Item("Main", std::string("Game_Img_Tip_") + suit));
        // The centre lies on the suit sign, while the point at the left, at the same height, lies
        // on the bare chip.
        const Pixel centre = icon.At(24, 24);
        const Pixel chip = icon.At(6, 24);
        EXPECT_EQ(chip.a, 255) << suit;
        EXPECT_GE(chip.Luma(), 240) << suit;
        const bool red = std::string(suit) == "Diamond" || std::string(suit) == "Heart";
        if (red) {
            EXPECT_GT(centre.r, centre.g + 100) << suit;
        } else {
            EXPECT_LT(centre.Luma(), 60) << suit;
        }
    }
}

TEST(CardArtRenderTest, GlowIsBrightAtTheCardEdgeAndClearInTheMiddle) {
    const Picture glow(Item("Common", "Game_ImgP_CardLight"));
    // The width in units less the card's 154, halved, is the glow's border on one side. It also
    // serves as the vertical offset below, which holds because the glow exceeds the card equally
    // in both directions.
    const double margin = (glow.Width() / kPixelsPerUnit - 154) / 2;
    EXPECT_GT(glow.At(margin, margin + 115).a, 200);
    // The glow must fade outwards: halfway through the border it is stronger than one unit from
    // the picture's edge.
    EXPECT_GT(glow.At(margin / 2, margin + 115).a, glow.At(1, margin + 115).a);
    EXPECT_EQ(glow.At(margin + 77, margin + 115).a, 0);
}

}  // namespace

namespace {

// The rating star: gold at its middle and at its top point, clear in the corners of its square
// and in the notches between its points, where a square or a disc would be filled.
TEST(CardArtRenderTest, TheRatingStarIsAFivePointedStar) {
    const Picture star(Item("Evaluate", "EvStar"));
    // The middle, the top point and the left point.
    for (const auto& [x, y] : {std::pair{48.0, 52.0}, std::pair{48.0, 10.0}, std::pair{12.0, 40.0}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        const Pixel p = star.At(x, y);
        EXPECT_EQ(p.a, 255);
        EXPECT_GT(p.r, p.b + 80) << "gold";
    }
    // The four corners come first, then the notches at the bottom, upper left and upper right; the
    // points mirror each other about x = 48.
    for (const auto& [x, y] : {std::pair{8.0, 8.0}, std::pair{88.0, 8.0}, std::pair{8.0, 88.0},
                               std::pair{88.0, 88.0}, std::pair{48.0, 88.0}, std::pair{20.0, 20.0},
                               std::pair{76.0, 20.0}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        EXPECT_LT(star.At(x, y).a, 40) << "clear between the points";
    }
}

}  // namespace
