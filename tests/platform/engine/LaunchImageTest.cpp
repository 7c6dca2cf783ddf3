#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "EngineFixture.h"
#include "platform/render/Bitmap.h"
#include "support/TempDir.h"

using namespace platform;

namespace {

constexpr Color kTop{200, 30, 30, 255}, kBottom{30, 30, 200, 255}, kClear{10, 20, 30, 255}, kDrawn{0, 220, 0, 255},
    kLogo{240, 240, 0, 255};

bool Near(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 12; }

// A window (SDL's dummy video driver) opened with a launch picture: red above, blue below.
class LaunchImage : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto picture = Bitmap::Create(30, 40);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 30; ++x) picture->SetPixel(x, y, y < 20 ? kTop : kBottom);
        auto logo = Bitmap::Create(10, 10);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) logo->SetPixel(x, y, kLogo);
        std::string error;
        ASSERT_TRUE(picture->SavePng((dir_ / "launch.png").string(), &error)) << error;
        ASSERT_TRUE(logo->SavePng((dir_ / "logo.png").string(), &error)) << error;
    }
    void TearDown() override {
        App::Instance().Shutdown();
        App::Instance().ResetForTests();
        EngineFixture::TearDown();
    }

    void Open(const std::string& launchImage, const std::string& launchLogo = {}) {
        AppConfig config;
        config.width = 120;
        config.height = 160;
        config.renderer = RendererKind::Software;
        config.launchImage = launchImage;
        config.launchLogo = launchLogo;
        std::string error;
        ASSERT_TRUE(App::Instance().Start(config, &error)) << error;
        App::Instance().SetClearColor(kClear);
        // Every frame draws, so what shows is what the frame drew.
        App::Instance().SetRedrawCheck([] { return true; });
    }
    Color Shown(int x, int y) const { return App::Instance().GetRenderer()->ReadBitmap()->PixelAt(x, y); }
    std::string Picture() const { return (dir_ / "launch.png").string(); }
    std::string Logo() const { return (dir_ / "logo.png").string(); }

private:
    TempDir dir_;
};

}  // namespace

// The picture covers the window from the start, stays under the frames while nothing draws,
// lies under the first frame that draws, and is gone from the frames after it.
TEST_F(LaunchImage, CoversTheWindowUntilAFrameDrawsOverIt) {
    Open(Picture());
    EXPECT_TRUE(Near(Shown(60, 30), kTop));
    EXPECT_TRUE(Near(Shown(60, 130), kBottom));

    Step(3);
    EXPECT_TRUE(Near(Shown(60, 30), kTop)) << "a frame that draws nothing keeps the picture";

    bool draw = false;
    App::Instance().AddDrawHook([&](Renderer& renderer) {
        if (draw) renderer.FillQuad(Quad{{{0, 0}, {20, 0}, {20, 20}, {0, 20}}}, kDrawn);
    });
    draw = true;
    Step();
    EXPECT_TRUE(Near(Shown(10, 10), kDrawn));
    EXPECT_TRUE(Near(Shown(60, 130), kBottom)) << "the first drawn frame lies over the picture";
    Step();
    EXPECT_TRUE(Near(Shown(10, 10), kDrawn));
    EXPECT_TRUE(Near(Shown(60, 130), kClear)) << "later frames no longer draw the picture";
}

// The logo is as large beside the window's short side as beside the picture's: a 10-pixel logo
// over a 30 by 40 picture is 40 pixels wide in a 120 by 160 window.
TEST_F(LaunchImage, TheLogoIsCentredAndSizedByTheShortSide) {
    Open(Picture(), Logo());
    EXPECT_TRUE(Near(Shown(60, 80), kLogo));
    EXPECT_TRUE(Near(Shown(42, 70), kLogo));
    EXPECT_TRUE(Near(Shown(38, 70), kTop)) << "the logo ends 20 pixels left of the centre";
    EXPECT_TRUE(Near(Shown(60, 130), kBottom));
}

TEST_F(LaunchImage, AMissingOrBrokenPictureIsLoggedAndTheWindowStillOpens) {
    const std::string broken = Picture() + ".txt";
    WriteText(broken, "not a picture");
    for (const std::string& path : {broken, Picture() + ".missing"}) {
        SCOPED_TRACE(path);
        logs.clear();
        Open(path);
        Step();
        EXPECT_TRUE(Near(Shown(60, 30), kClear));
        bool warned = false;
        for (const auto& line : logs)
            warned |= line.type == LogType::Warning && line.text.find(path) != std::string::npos;
        EXPECT_TRUE(warned);
        App::Instance().Shutdown();
        App::Instance().ResetForTests();
    }
}
