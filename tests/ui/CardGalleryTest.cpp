#include <gtest/gtest.h>

#include <string>

#include "PackedUiFixture.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/UIPackage.h"
#include "core/assets/AssetAddresses.h"

using namespace platform;

namespace {

constexpr float kCardWidth = 140, kCardHeight = 210;  // a little under the design size, so 7 fit a row
constexpr float kColumnStep = 152, kRowStep = 225, kTop = 20, kLeft = 12;
constexpr float kBackTop = 1400, kMarkTop = 1670;

struct Style {
    const char* name;
    std::string (*face)(int rank);
    const char* back;
    Color ground;  // of the faces
    Color field;   // of the back
};

const Style kStyles[] = {
    {"normal",
     [](int rank) { return "FrontHeart" + std::to_string(rank) + "_##"; },
     "Game_ImgP_CardBack",
     {0xff, 0xff, 0xff, 255},
     {0x1d, 0x57, 0xc0, 255}},
    {"night",
     [](int rank) { return "FrontHeart_Night_" + std::to_string(rank); },
     "Game_ImgP_CardBack_night",
     {0x2b, 0x2e, 0x35, 255},
     {0x31, 0x3b, 0x86, 255}},
    {"eye care",
     [](int rank) { return "FrontHeart_huyan_" + std::to_string(rank); },
     "Game_ImgP_CardBack_huyan",
     {0xf4, 0xe7, 0xc8, 255},
     {0x9a, 0x5a, 0x3a, 255}},
};

// The hearts of every table style, the three backs, the selection glow and the table's slot marks
// and tip icons, all from the packed bundles, drawn headless into the build tree (gallery-cards.png).
class CardGalleryTest : public PackedUiFixture {
protected:
    void SetUp() override {
        PackedUiFixture::SetUp();
        std::string error;
        renderer = Renderer::Headless(1080, 1920, &error);
        ASSERT_NE(renderer, nullptr) << error;
        ASSERT_FALSE(res.LoadUIPackage(Gen::AssetAddresses::Common).empty());
        ASSERT_FALSE(res.LoadUIPackage(Gen::AssetAddresses::Main).empty());
    }

    // The package's item on the root, at a place and size.
    void Put(const char* package, const std::string& item, float x, float y, float w, float h) {
        auto object = UIPackage::CreateObject(package, item);
        ASSERT_NE(object, nullptr) << package << "/" << item;
        object->SetXY(x, y);
        object->SetSize(w, h);
        GRoot::Instance().AddChild(object);
    }

    static bool Near(Color a, Color b, int tolerance = 10) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
    // How many pixels of a rectangle are near a colour.
    static int Count(const Bitmap& shot, int x, int y, int w, int h, Color color) {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) n += Near(shot.PixelAt(i, j), color);
        return n;
    }
    static std::string Text(Color c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }

    std::unique_ptr<Renderer> renderer;
};

}  // namespace

TEST_F(CardGalleryTest, FacesBacksAndTableArtAreDrawnFromThePackedBundles) {
    Put("Main", "Game_BgBasic", 0, 0, 1080, 1920);
    for (int s = 0; s < 3; ++s) {
        for (int rank = 1; rank <= 13; ++rank) {
            const int row = s * 2 + (rank > 7), column = (rank - 1) % 7;
            Put("Common", kStyles[s].face(rank), kLeft + column * kColumnStep, kTop + row * kRowStep, kCardWidth,
                kCardHeight);
        }
        Put("Common", kStyles[s].back, 40 + s * 200, kBackTop, 154, 231);
    }
    Put("Common", "Game_ImgP_CardLight", 700 - 14, kBackTop - 14, 182, 259);
    Put("Common", "FrontHeart13_##", 700, kBackTop, 154, 231);
    const char* marks[] = {"Game_Img_NoCardPanel", "Game_Img_NoCard_Refresh", "Game_Img_GoaLA"};
    for (int i = 0; i < 3; ++i) Put("Main", marks[i], 40 + i * 160, kMarkTop, kCardWidth, kCardHeight);
    const char* tips[] = {"Game_Img_Tip_Spade", "Game_Img_Tip_Heart", "Game_Img_Tip_Club", "Game_Img_Tip_Diamond"};
    for (int i = 0; i < 4; ++i) Put("Main", tips[i], 560 + i * 120, kMarkTop + 80, 48, 48);
    Step();

    renderer->Clear({255, 0, 255, 255});
    GRoot::Instance().Render(*renderer);
    auto shot = renderer->ReadBitmap();
    ASSERT_NE(shot, nullptr);
    std::string error;
    ASSERT_TRUE(shot->SavePng(KLONDIKE_BINARY_DIR "/gallery-cards.png", &error)) << error;
    EXPECT_TRUE(NoErrors());

    for (int s = 0; s < 3; ++s) {
        // The ace's ground below its centre pip.
        const Color ground = shot->PixelAt(kLeft + kCardWidth / 2, kTop + s * 2 * kRowStep + kCardHeight * 0.85f);
        EXPECT_TRUE(Near(ground, kStyles[s].ground)) << kStyles[s].name << " face: " << Text(ground);
        // The back's field shows between its lattice lines over most of the band above the motif.
        const int left = 40 + s * 200 + 30, top = static_cast<int>(kBackTop) + 40, width = 94, height = 40;
        EXPECT_GT(Count(*shot, left, top, width, height, kStyles[s].field), width * height * 2 / 5)
            << kStyles[s].name << " back: " << Text(shot->PixelAt(left, top));
    }
    EXPECT_FALSE(Near(shot->PixelAt(540, 1900), {255, 0, 255, 255})) << "the table covers the screen";
}
