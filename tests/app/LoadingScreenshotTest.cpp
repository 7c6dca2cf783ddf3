#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "platform/gui/GRoot.h"
#include "platform/render/Bitmap.h"
#include "support/CaseName.h"
#include "support/GameStart.h"
#include "support/Screenshot.h"

namespace {

struct ScreenCase {
    const char* name;
    int width, height;
};
void PrintTo(const ScreenCase& screen, std::ostream* os) { *os << screen.name; }

int Distance(platform::Color a, platform::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The loading page of a first start and its consent dialog, drawn by the software renderer into the
// build tree's screenshots folder.
class LoadingScreenshotTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    static platform::Color PixelAt(const platform::Bitmap& image, platform::Vec2 design) {
        const auto pixel = GameStart::ToScreen(design);
        return image.PixelAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    GameStart start{GameStart::Consent::AsNewPlayer};
};

TEST_P(LoadingScreenshotTest, ThePageAndTheConsentDialog) {
    const auto& screen = GetParam();
    start.Begin(screen.width, screen.height);
    ASSERT_GE(GameStart::StepUntil([] { return platform::GRoot::Instance().NumChildren() > 0; }, 60), 0);
    GameStart::Step(20);
    const auto page = Screenshot::Shoot(std::string("loading-") + screen.name + ".png");
    ASSERT_NE(page, nullptr);
    // The title art and the table around it, not a black screen.
    auto& root = platform::GRoot::Instance();
    const platform::Vec2 centre{root.Width() / 2, root.Height() / 2};
    EXPECT_GT(Distance(PixelAt(*page, {20, 20}), {0, 0, 0, 255}), 60);

    ASSERT_GE(GameStart::StepUntil([] { return GameStart::ConsentDialog() != nullptr; }, 300), 0);
    GameStart::Step(30);
    const auto dialog = Screenshot::Shoot(std::string("consent-") + screen.name + ".png");
    ASSERT_NE(dialog, nullptr);
    // The window is light in the middle of the screen and the page around it is dimmed.
    const auto panel = PixelAt(*dialog, {centre.x - 400, centre.y});
    EXPECT_GT(panel.r + panel.g + panel.b, 600) << "the window's paper";
    const auto around = PixelAt(*dialog, {20, 20});
    const auto before = PixelAt(*page, {20, 20});
    EXPECT_LT(around.r + around.g + around.b, before.r + before.g + before.b) << "the veil over the page";
    for (const auto& error : start.Errors()) ADD_FAILURE() << error;
}

INSTANTIATE_TEST_SUITE_P(Screens, LoadingScreenshotTest,
                         ::testing::Values(ScreenCase{"portrait", 540, 960}, ScreenCase{"landscape", 960, 540}),
                         CaseName());

}  // namespace
