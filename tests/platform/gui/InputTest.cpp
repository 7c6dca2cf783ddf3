/*
 * Pushes pointer events into the staged test panel and records which objects hear them, in what
 * order and at which coordinates. Most tests add handlers that append to a local list, step the
 * app so that the queued events are dispatched, and compare the whole list, so an extra event
 * fails as surely as a missing one. Together they cover hit testing, bubbling, capture, scaling,
 * disposal during a touch and the frame in which a routine resumes.
 */
#include <gtest/gtest.h>

#include "GuiFixture.h"
#include "platform/gui/GGraph.h"

using namespace platform;

namespace {

using InputTest = GuiFixture;

// After the table, the checks change the panel one step at a time, and each relies on the step
// before: an opaque glass catches the point that fell through to the back, hiding the mark
// uncovers the card's bg, and an untouchable card takes its children out of the search as well.
TEST_F(InputTest, HitTestingFindsTheTopmostTouchableObject) {
    auto panel = StagePanel();
    GRoot& root = GRoot::Instance();
    struct Case {
        Vec2 point;
        std::string expected;
    };
    // Glass (not opaque) at (500, 1000) holds a pane at its corner; the back fills the panel.
    const Case cases[] = {
        {{520, 1020}, "pane"}, {{800, 1300}, "back"}, {{110, 310}, "bg"},
        {{150, 370}, "mark"},  {{20, 1620}, "top"},   {{150, 1100}, "bg"},  // inside the hosted card
    };
    for (const Case& c : cases) {
        GObject* hit = root.HitTest(c.point);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->Name(), c.expected) << c.point.x << "," << c.point.y;
    }
    panel->GetChild("glass")->As<GComponent>()->SetOpaque(true);
    EXPECT_EQ(root.HitTest({800, 1300})->Name(), "glass");
    panel->GetChildByPath("card.mark")->SetVisible(false);
    EXPECT_EQ(root.HitTest({150, 370})->Name(), "bg");
    panel->GetChild("card")->SetTouchable(false);
    EXPECT_EQ(root.HitTest({150, 370})->Name(), "back");
    // A point outside the root hits nothing at all, not the root itself.
    EXPECT_EQ(root.HitTest({-5, 10}), nullptr);
}

// A click belongs to the deepest object that holds both the press and the release, and bubbles up
// from there. Pressing on the mark and releasing on the bg leaves the card as their common holder,
// so neither child reports a click.
TEST_F(InputTest, ClicksBubbleFromTheInnermostObjectHoldingPressAndRelease) {
    auto panel = StagePanel();
    std::vector<std::string> clicks;
    for (const char* path : {"card", "card.bg", "card.mark"})
        panel->GetChildByPath(path)->OnClick().Add([&clicks, path](EventContext& context) {
            clicks.push_back(std::string(path) + "@" + std::to_string(static_cast<int>(context.X())));
        });
    panel->OnClick().Add([&] { clicks.push_back("panel"); });

    Tap(110, 310);
    EXPECT_EQ(clicks, (std::vector<std::string>{"card.bg@110", "card@110", "panel"}));
    clicks.clear();
    // Pressed on the mark, released on the background: the card holds both.
    Press(150, 370);
    Release(110, 310);
    Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"card@110", "panel"}));
    clicks.clear();
    // This handler joins the recording one on the card, so the card is still recorded; only the
    // panel above it stops hearing the click.
    panel->GetChild("card")->OnClick().Add([](EventContext& context) { context.StopPropagation(); });
    Tap(110, 310);
    EXPECT_EQ(clicks, (std::vector<std::string>{"card.bg@110", "card@110"}));
}

// Capturing in the begin handler does not stop that begin event from bubbling to the panel. From
// then on the move and the end go to the card alone, although the pointer has left it, and they do
// not bubble.
TEST_F(InputTest, ACapturedTouchMovesAndEndsAtTheCapturer) {
    auto panel = StagePanel();
    auto card = panel->GetChild("card");
    std::vector<std::string> events;
    card->OnTouchBegin().Add([&](EventContext& context) {
        events.push_back("card begin");
        context.CaptureTouch();
    });
    card->OnTouchMove().Add(
        [&](EventContext& context) { events.push_back("card move " + std::to_string(int(context.X()))); });
    card->OnTouchEnd().Add([&] { events.push_back("card end"); });
    panel->OnTouchBegin().Add([&] { events.push_back("panel begin"); });
    panel->OnTouchMove().Add([&] { events.push_back("panel move"); });
    panel->OnTouchEnd().Add([&] { events.push_back("panel end"); });

    Press(110, 310);
    Step();
    Drag(900, 900);
    Step();
    Release(950, 900);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"card begin", "panel begin", "card move 900", "card end"}));

    // Not captured: moves and the end go to what lies under the pointer.
    events.clear();
    // This press misses the card, so its capturing handler does not run. All three events are
    // handled in one Step and still arrive in order.
    Press(900, 900);
    Drag(910, 900);
    Release(910, 900);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"panel begin", "panel move", "panel end"}));
}

TEST_F(InputTest, PointsAreInRootCoordinatesWhateverTheWindowScale) {
    platform::Screen::SetSize(540, 1080);  // half the design size, 60 pixels of bars above and below
    auto panel = StagePanel();
    Vec2 seen{-1, -1};
    panel->GetChild("card")->OnClick().Add([&](EventContext& context) { seen = context.Position(); });
    // The scale is 540 / 1080 = 0.5, so window x 55 becomes 110, and y 215 less the 60 pixel bar
    // is 155, which becomes 310.
    Tap(55, 60 + 155);
    EXPECT_EQ(seen, (Vec2{110, 310}));
}

TEST_F(InputTest, ACapturerDisposedMidTouchGetsNothingMore) {
    auto panel = StagePanel();
    // This pointer keeps the card in memory after Dispose, so the zero count comes from disposal
    // and not from the object having been destroyed.
    auto card = panel->GetChild("card");
    int ends = 0;
    card->OnTouchBegin().Add([&](EventContext& context) { context.CaptureTouch(); });
    card->OnTouchEnd().Add([&] { ++ends; });
    Press(110, 310);
    Step();
    card->Dispose();
    Drag(120, 320);
    Release(120, 320);
    Step();
    EXPECT_EQ(ends, 0);
}

// The routine runs up to its first co_await inside the click handler, in frame 1. NextFrame
// resumes it in frame 2, and Until takes another frame although its condition already holds, which
// gives frame 3.
TEST_F(InputTest, ARoutineStartedFromAClickFirstResumesInTheNextFrame) {
    auto panel = StagePanel();
    std::vector<std::string> trace;
    const auto at = [&](const char* what) { trace.push_back(what + ("@" + std::to_string(Time::FrameCount()))); };
    // The coroutine reaches its captures through the lambda object, so the lambda is kept in a
    // named local that outlives the last Step.
    auto routine = [&]() -> Routine {
        at("click");
        co_await NextFrame{};
        at("next frame");
        co_await Until{[] { return true; }};
        at("until");
    };
    panel->GetChild("card")->OnClick().Add([&] { Routines::Instance().Start(routine()); });
    Tap(110, 310);
    EXPECT_EQ(trace, (std::vector<std::string>{"click@1"}));
    Step(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"click@1", "next frame@2", "until@3"}));
}

}  // namespace
