/*
 * Draws the staged test package without a window and samples the resulting pixels against the
 * colours that the layout fixes. Draw clears, renders the root and reads the output into `shot`,
 * which At then samples in design units; Measure and DrawOver add redrawing of only the damaged
 * part. Other tests draw bitmaps straight through the renderer, count its cached textures or run
 * the whole app for a screenshot. The last two check when a redraw is due and that a partial one
 * matches a full one.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "GuiFixture.h"
#include "platform/engine/App.h"
#include "platform/gui/FontManager.h"
#include "platform/gui/GGraph.h"
#include "platform/gui/GTextField.h"
#include "platform/gui/Transition.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace {

// The test package drawn headless at half size (540x960 for the 1080x1920 root), sampled at
// points whose colours the layout fixes. Coordinates below are design units.
class RenderTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        std::string error;
        renderer = Renderer::Headless(540, 960, &error);
        ASSERT_NE(renderer, nullptr) << error;
    }

    // Makes a plain filled rectangle with no border, placed in its parent's coordinates.
    static std::shared_ptr<GGraph> Rect(float x, float y, float w, float h, Color fill) {
        auto graph = std::make_shared<GGraph>();
        graph->DrawRect(w, h, 0, {}, fill);
        graph->SetXY(x, y);
        return graph;
    }

    void Draw() {
        // Magenta is not a colour the samples expect from the scene, so places left undrawn, such
        // as the bars beside the root, stand out.
        renderer->Clear({255, 0, 255, 255});
        GRoot::Instance().Render(*renderer);
        shot = renderer->ReadBitmap();
        ASSERT_NE(shot, nullptr);
    }

    // The output pixels changed since the last measure.
    PixelRect Measure() {
        // The tree is rendered between the two calls to find the damage, and `shot` is left as it
        // was. Taking the damage also clears it, so a second measure of an unchanged scene comes
        // out empty.
        renderer->BeginMeasure();
        GRoot::Instance().Render(*renderer);
        EXPECT_TRUE(renderer->EndMeasure()) << "no layer to measure";
        return GObject::TakeDamage();
    }

    // Draws over the last frame, only inside `region` (none: all of it).
    void DrawOver(std::optional<PixelRect> region) {
        renderer->SetFrameRegion(region);
        Draw();
        // The region is lifted again so that later draws cover the whole output.
        renderer->SetFrameRegion(std::nullopt);
    }

    // The pixel under a design point.
    Color At(float x, float y) const { return shot->PixelAt(static_cast<int>(x / 2), static_cast<int>(y / 2)); }

    // Compares red, green and blue only; alpha is not looked at.
    static void ExpectNear(Color actual, Color expected, int tolerance, const char* what) {
        EXPECT_LE(std::abs(actual.r - expected.r), tolerance) << what;
        EXPECT_LE(std::abs(actual.g - expected.g), tolerance) << what;
        EXPECT_LE(std::abs(actual.b - expected.b), tolerance) << what;
    }

    // Made anew for every test, so cached textures and the frame region do not carry over.
    std::unique_ptr<Renderer> renderer;
    std::shared_ptr<Bitmap> shot;
};

constexpr Color kBack{0x20, 0x20, 0x20, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

TEST_F(RenderTest, ThePackageLayoutShowsAtItsPlaces) {
    StagePanel();
    Draw();
    const struct {
        Vec2 point;
        Color color;
        const char* what;
    } samples[] = {
        {{540, 50}, kGreen, "banner"},
        {{150, 140}, kWhite, "score under the banner"},
        {{120, 330}, kRed, "card shape fill"},
        {{103, 375}, kBlue, "card shape border"},
        {{185, 330}, kRed, "card shape fill, right"},
        {{197, 375}, kBlue, "card shape border, right"},
        {{150, 375}, kWhite, "card mark"},
        {{800, 650}, kRed, "photo top-left"},
        {{900, 650}, kGreen, "photo top-right"},
        {{800, 750}, kBlue, "photo bottom-left"},
        {{900, 750}, kWhite, "photo bottom-right"},
        {{720, 700}, kBack, "loader margin left of the fitted photo"},
        {{150, 1250}, kRed, "card hosted by a loader, stretched twice"},
        {{550, 1050}, {0, 255, 255, 255}, "pane in the glass"},
        {{190, 1810}, {255, 255, 0, 255}, "tool bar button"},
        {{25, 1625}, kBlack, "ordered child"},
        {{800, 1300}, kBack, "behind the glass"},
    };
    // The tolerance of 8 a channel allows for filtering and rounding at half size.
    for (const auto& s : samples) ExpectNear(At(s.point.x, s.point.y), s.color, 8, s.what);
}

TEST_F(RenderTest, TransformsClippingGreyAndAlphaAreDrawn) {
    auto panel = StagePanel();
    auto clip = std::make_shared<GComponent>();
    clip->SetXY(600, 1300);
    clip->SetSize(200, 200);
    clip->SetClipChildren(true);
    // The clip covers 600 to 800 across and 1300 to 1500 down, and this child starts at (700,
    // 1400) and reaches beyond it. The three samples fall inside both, in the child but outside
    // the clip, and in the clip but before the child.
    clip->AddChild(Rect(100, 100, 300, 300, kRed));
    panel->AddChild(clip);

    auto gray = std::make_shared<GComponent>();
    gray->SetXY(100, 1400);
    gray->SetSize(100, 100);
    gray->AddChild(Rect(0, 0, 100, 100, kRed));
    gray->SetGrayed(true);
    panel->AddChild(gray);

    auto faded = Rect(300, 1400, 100, 100, kWhite);
    faded->SetAlpha(0.5f);
    panel->AddChild(faded);

    auto bar = Rect(900, 1300, 200, 20, kGreen);
    // With the pivot as anchor, (900, 1300) is the bar's centre. It spans x 800 to 1000 before
    // turning and y 1200 to 1400 after, so (900, 1220) gains colour and (980, 1300) loses it.
    bar->SetPivot(0.5f, 0.5f, true);
    bar->SetRotation(90);
    panel->AddChild(bar);
    Draw();

    ExpectNear(At(750, 1450), kRed, 8, "inside the clip");
    ExpectNear(At(850, 1450), kBack, 8, "cut by the clip");
    ExpectNear(At(650, 1350), kBack, 8, "clip before the child");
    // Grey comes from weighted brightness, where red counts for about 0.299: 0.299 * 255 is 76.
    ExpectNear(At(150, 1450), {76, 76, 76, 255}, 8, "grey red");
    // Half of 255 plus half of the back's 32 is about 143.
    ExpectNear(At(350, 1450), {143, 143, 143, 255}, 8, "half white over the back");
    ExpectNear(At(900, 1220), kGreen, 8, "bar turned upright");
    ExpectNear(At(980, 1300), kBack, 8, "where the bar lay before turning");
}

// The height still sets the scale at 960 / 1920 = 0.5, so the root is 540 wide and the spare 60
// pixels are split into bars of 30, which keep the clear colour.
TEST_F(RenderTest, TheRootIsLetterboxedIntoAWiderOutput) {
    ASSERT_TRUE(renderer->Resize(600, 960));
    StagePanel();
    Draw();
    EXPECT_EQ(shot->PixelAt(10, 400), (Color{255, 0, 255, 255}));
    EXPECT_EQ(shot->PixelAt(590, 400), (Color{255, 0, 255, 255}));
    // Output x 30 + 270 is design x 540 after the bar, the same banner point that the layout test
    // samples.
    ExpectNear(shot->PixelAt(30 + 270, 25), kGreen, 8, "banner moved right by the bar");
}

// Upright rectangles take the copy path (a copy at the drawn size); it must look as the stretched
// quad does, half-transparent pixels included.
TEST_F(RenderTest, AnUprightStretchedBitmapBlendsAsATurnedOneDoes) {
    // Red at alpha 128 over white leaves 255 - 128 = 127 in green and blue, which is the colour
    // expected of both draws.
    auto bitmap = Bitmap::RoundedRect(10, 10, {255, 0, 0, 128}, 0, {255, 0, 0, 128}, 0);
    renderer->Clear(kWhite);
    renderer->DrawBitmap(bitmap, Quad{{{0, 0}, {40, 0}, {40, 40}, {0, 40}}}, kWhite);
    // The same size, turned a little, so it is drawn as geometry.
    renderer->DrawBitmap(bitmap, Quad{{{100, 0}, {140, 0.5f}, {140, 40.5f}, {100, 40}}}, kWhite);
    shot = renderer->ReadBitmap();
    ASSERT_NE(shot, nullptr);
    // Both samples lie well inside their shapes, so edge smoothing does not affect the comparison.
    const Color upright = shot->PixelAt(20, 20), turned = shot->PixelAt(120, 20);
    ExpectNear(upright, {255, 127, 127, 255}, 3, "upright copy");
    ExpectNear(upright, turned, 3, "as the geometry draws it");
}

TEST_F(RenderTest, TexturesAreMadeOncePerBitmapAndDroppedWithIt) {
    auto bitmap = Bitmap::RoundedRect(20, 20, kRed, 0, kRed, 4);
    const Quad quad{{{0, 0}, {20, 0}, {20, 20}, {0, 20}}};
    renderer->DrawBitmap(bitmap, quad, kWhite);
    renderer->DrawBitmap(bitmap, quad, kWhite);
    EXPECT_EQ(renderer->CachedTextureCount(), 1u);
    // The last argument asks for a different variant of the same bitmap, which gets a texture of
    // its own.
    renderer->DrawBitmap(bitmap, quad, kWhite, true);
    EXPECT_EQ(renderer->CachedTextureCount(), 2u);
    // The cache must not keep the bitmap alive: once the test lets go of it, the next Present
    // drops both textures.
    bitmap.reset();
    renderer->Present();
    EXPECT_EQ(renderer->CachedTextureCount(), 0u);
}

// Runs the app itself for one frame and checks the PNG it saves. The panel is staged between Start
// and Run, so that single frame already shows it. The output is 540x960, so At can sample the
// loaded picture like any other shot.
TEST_F(RenderTest, TheScreenshotOfAHeadlessRunShowsTheTree) {
    const std::string path = ::testing::TempDir() + "gui_screenshot-" + std::to_string(::getpid()) + ".png";
    AppConfig config;
    config.headless = true;
    config.frames = 1;
    config.width = 540;
    config.height = 960;
    config.screenshot = path;
    std::string error;
    ASSERT_TRUE(App::Instance().Start(config, &error)) << error;
    StagePanel();
    App::Instance().Run();
    auto bytes = platform::ReadFile(path);
    // Removed before the checks, so that a failed one does not leave the file behind.
    std::remove(path.c_str());
    ASSERT_TRUE(bytes);
    shot = Bitmap::FromPng(*bytes, &error);
    ASSERT_NE(shot, nullptr) << error;
    ExpectNear(At(540, 50), kGreen, 8, "banner");
    ExpectNear(At(900, 750), kWhite, 8, "photo bottom-right");
}

// A window redraws only when the stamp moved: drawing a still screen must not move it (or every
// frame would be drawn again), and every visible change must.
TEST_F(RenderTest, TheDrawStampMovesWithChangesOnly) {
    platform::FontManager::RegisterFontFile("Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    auto panel = StagePanel();
    auto text = std::make_shared<GTextField>();
    text->SetText("Score 0");
    panel->AddChild(text);
    // Lets the new objects settle and be drawn once, so that the stamp taken next belongs to a
    // still screen.
    Step();
    Draw();
    const auto still = GObject::DrawStamp();
    Draw();
    Step(10);
    EXPECT_EQ(GObject::DrawStamp(), still) << "a still screen";

    text->SetText("Score 10");
    // The stamp moves as soon as the text is set, before any Step or Draw.
    EXPECT_NE(GObject::DrawStamp(), still) << "a new text";
    auto card = std::dynamic_pointer_cast<GComponent>(panel->GetChild("card"));
    ASSERT_NE(card, nullptr);
    Step();
    Draw();
    auto before = GObject::DrawStamp();
    card->GetTransition("flip")->Play();
    Step();
    EXPECT_NE(GObject::DrawStamp(), before) << "a transition playing";
    // These 120 frames, two seconds, let the flip finish, and the draw after them takes in its
    // last change before the stamp is read again.
    Step(120);
    Draw();
    before = GObject::DrawStamp();
    Step(10);
    EXPECT_EQ(GObject::DrawStamp(), before) << "the transition over";
    // The font was registered through a static call, so it is reset here and does not carry over
    // to later tests.
    FontManager::ResetForTests();
}

// A window that keeps its picture redraws only the damage: where a text changed, where an object
// moved from and to, where one was hidden. The picture must come out as a whole redraw draws it.
TEST_F(RenderTest, AFrameRedrawnOnlyWhereItChangedEqualsAWholeOne) {
    platform::FontManager::RegisterFontFile("Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    auto panel = StagePanel();
    auto text = std::make_shared<GTextField>();
    text->SetText("Time 00:01");
    text->SetXY(100, 100);
    panel->AddChild(text);
    auto moved = Rect(600, 1000, 100, 100, kRed);
    auto hidden = Rect(100, 1100, 80, 80, kBlue);
    panel->AddChild(moved);
    panel->AddChild(hidden);
    Step();
    // Uses up the damage from staging; its result is not needed, because the next draw covers
    // everything. That full frame is the picture the partial redraw builds on.
    Measure();
    DrawOver(std::nullopt);
    EXPECT_TRUE(Measure().Empty()) << "a still screen";

    text->SetText("Time 00:02");
    moved->SetXY(700, 1100);
    hidden->SetVisible(false);
    // Has to be measured after all three changes and before drawing, since the region passed to
    // DrawOver comes from it.
    const PixelRect damage = Measure();
    EXPECT_FALSE(damage.Empty());
    // The lowest change is the moved rectangle's new bottom edge at design y 1200, or output row
    // 600, well above the limit of 720.
    EXPECT_LT(damage.y + damage.height, 960 * 3 / 4) << "the bottom of the screen did not change";
    DrawOver(damage);
    // Keeps the partial picture; the next draw puts a new bitmap in `shot` and does not write into
    // this one.
    const auto partial = shot;
    DrawOver(std::nullopt);
    int differing = 0;
    for (int y = 0; y < shot->Height(); ++y)
        for (int x = 0; x < shot->Width(); ++x) differing += !(partial->PixelAt(x, y) == shot->PixelAt(x, y));
    // No tolerance here: one pixel that differs means the damage missed a change or the partial
    // redraw drew something differently.
    EXPECT_EQ(differing, 0);
    FontManager::ResetForTests();
}

}  // namespace
