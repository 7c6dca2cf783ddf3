/*
 * Changes the simulated screen size and checks which orientation the component settles on, both
 * when it is added to an object and on later frames. The fixture records each design resolution
 * asked for through the static scaler hook, so a test can tell how often it was set as well as to
 * what. The size has to be set before the component is created or the frame is run, since that is
 * when the orientation is decided.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DeviceOrientationChecker.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"

namespace Utils {
namespace {

class DeviceOrientationCheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hook is static and captures this fixture, so it has to be cleared in TearDown before
        // the fixture goes away.
        DeviceOrientationChecker::ContentScaler = [this](int w, int h) {
            designs.push_back(std::to_string(w) + "x" + std::to_string(h));
        };
    }
    void TearDown() override {
        DeviceOrientationChecker::ContentScaler = nullptr;
        platform::Screen::SetSize(540, 960);
    }
    DeviceOrientationChecker& Create(int width, int height) {
        platform::Screen::SetSize(width, height);
        return platform::Scene::Instance().CreateObject("Root").AddComponent<DeviceOrientationChecker>();
    }
    static void Frame(int width, int height) {
        platform::Screen::SetSize(width, height);
        platform::Scene::Instance().RunFrame();
    }

    std::vector<std::string> designs;
};

struct SizeCase {
    int width, height;
    ScreenStatus status;
    const char* design;
};

class OrientationSizeTest : public DeviceOrientationCheckerTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(OrientationSizeTest, DecidesOnCreationAndSetsTheDesignResolution) {
    const SizeCase& c = GetParam();
    auto& checker = Create(c.width, c.height);
    EXPECT_EQ(checker.LocalOrientation, c.status);
    EXPECT_EQ(DeviceOrientationChecker::GetScreenStatus(), c.status);
    EXPECT_EQ(DeviceOrientationChecker::IsVertical(), c.status == ScreenStatus::Vertical);
    EXPECT_EQ(designs, std::vector<std::string>{c.design});
}

// Equal sides count as vertical and one more pixel of width turns the result: 1000x1000 gives the
// 1080x1920 design, 1001x1000 gives 1920x1080.
INSTANTIATE_TEST_SUITE_P(Sizes, OrientationSizeTest,
                         ::testing::Values(SizeCase{1080, 1920, ScreenStatus::Vertical, "1080x1920"},
                                           SizeCase{2400, 1080, ScreenStatus::Horizontal, "1920x1080"},
                                           SizeCase{1000, 1000, ScreenStatus::Vertical, "1080x1920"},
                                           SizeCase{1001, 1000, ScreenStatus::Horizontal, "1920x1080"}));

TEST_F(DeviceOrientationCheckerTest, EachRotationRaisesOnceOnItsFirstFrame) {
    auto& checker = Create(1080, 1920);
    std::vector<bool> seen;
    auto token = checker.OnChangeAdapter.Add([&] { seen.push_back(DeviceOrientationChecker::IsVertical()); });
    Frame(1080, 1920);
    EXPECT_TRUE(seen.empty());
    Frame(1920, 1080);
    Frame(1920, 1080);
    // A new size of the same orientation, 2000x1000 after 1920x1080, is no rotation and must not
    // raise again.
    Frame(2000, 1000);
    EXPECT_EQ(seen, std::vector<bool>{false}) << "once, already seeing the new orientation";
    Frame(1080, 1920);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_EQ(designs.size(), 1u) << "the design resolution is set on creation only";

    token.Reset();
    Frame(1920, 1080);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(checker.LocalOrientation, ScreenStatus::Horizontal) << "with no subscriber only the state changes";
}

TEST_F(DeviceOrientationCheckerTest, HandlersMayUnsubscribeWhileBeingRaised) {
    auto& checker = Create(1080, 1920);
    int first = 0, second = 0;
    DeviceOrientationChecker::AdapterCallbackDelegate::Token secondToken;
    // The first handler drops the second one's subscription in the middle of the raise, so the
    // second must be skipped in that same raise and not just from the next one on.
    auto firstToken = checker.OnChangeAdapter.Add([&] {
        ++first;
        secondToken.Reset();
    });
    secondToken = checker.OnChangeAdapter.Add([&] { ++second; });
    Frame(1920, 1080);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(checker.OnChangeAdapter.HasHandlers());
    firstToken.Reset();
    EXPECT_FALSE(checker.OnChangeAdapter.HasHandlers());
}

TEST_F(DeviceOrientationCheckerTest, InstanceIsTheFirstCheckerWhileItLives) {
    EXPECT_EQ(DeviceOrientationChecker::GetScreenStatus(), ScreenStatus::None);
    auto& first = Create(1080, 1920);
    // The second checker starts horizontal, but the static answers keep coming from the first, so
    // IsVertical stays true.
    Create(1920, 1080);
    EXPECT_EQ(DeviceOrientationChecker::Instance, &first);
    EXPECT_TRUE(DeviceOrientationChecker::IsVertical());
    platform::Scene::Instance().ResetForTests();
    EXPECT_EQ(DeviceOrientationChecker::Instance, nullptr);
    EXPECT_FALSE(DeviceOrientationChecker::IsVertical());
}

TEST_F(DeviceOrientationCheckerTest, TokenOutlivingTheCheckerIsHarmless) {
    // The token is released after the scene reset has removed the checker it subscribed to, so it
    // must not reach back into it.
    auto token = Create(1080, 1920).OnChangeAdapter.Add([] {});
    platform::Scene::Instance().ResetForTests();
    token.Reset();
}

}  // namespace
}  // namespace Utils
