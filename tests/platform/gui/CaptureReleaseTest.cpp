#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuiFixture.h"

using namespace platform;

namespace {

using CaptureReleaseTest = GuiFixture;

// A card that captures its touch records what reaches it; once the root lets go of its capture,
// the rest of that touch (moves, the end, the click) never reaches it.
TEST_F(CaptureReleaseTest, AReleasedCapturerGetsNothingMoreOfTheTouch) {
    auto panel = StagePanel();
    auto card = panel->GetChild("card");
    std::vector<std::string> events;
    card->OnTouchBegin().Add([&](EventContext& context) {
        context.CaptureTouch();
        events.push_back("begin");
    });
    card->OnTouchMove().Add([&] { events.push_back("move"); });
    card->OnTouchEnd().Add([&] { events.push_back("end"); });
    card->OnClick().Add([&] { events.push_back("click"); });
    GRoot& root = GRoot::Instance();

    // Captured: a move far outside still reaches the card.
    Press(150, 370);
    Drag(900, 1800);
    Step();
    EXPECT_TRUE(root.IsCapturing(card.get()));
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "move"}));

    root.ReleaseCapture(card.get());
    EXPECT_FALSE(root.IsCapturing(card.get()));
    Drag(150, 380);
    Release(150, 380);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "move"})) << "no move, end or click after the release";

    // The next touch is the card's again.
    events.clear();
    Tap(150, 370);
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "end", "click"}));
}

TEST_F(CaptureReleaseTest, ReleasingOneCapturerKeepsTheOthers) {
    auto panel = StagePanel();
    auto card = panel->GetChild("card");
    std::vector<std::string> events;
    card->OnTouchBegin().Add([](EventContext& context) { context.CaptureTouch(); });
    panel->OnTouchBegin().Add([](EventContext& context) { context.CaptureTouch(); });
    card->OnTouchEnd().Add([&] { events.push_back("card"); });
    panel->OnTouchEnd().Add([&] { events.push_back("panel"); });

    Press(150, 370);
    Step();
    GRoot::Instance().ReleaseCapture(card.get());
    GRoot::Instance().ReleaseCapture(nullptr);
    Release(600, 900);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"panel"}));
}

}  // namespace
