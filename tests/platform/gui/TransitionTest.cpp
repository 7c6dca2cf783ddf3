/*
 * Plays the transitions of a panel and its nested card and steps the frame clock by hand, 60
 * frames to the second, checking properties and callback counts at exact frames. Play applies the
 * first keyframe immediately, each Step moves the timeline on, and the end, a Stop or another Play
 * finishes it. Disposing the owner ends its transitions silently.
 */
#include <gtest/gtest.h>

#include "GuiFixture.h"
#include "platform/gui/Controller.h"
#include "platform/gui/Transition.h"

using namespace platform;

namespace {

using TransitionTest = GuiFixture;

TEST_F(TransitionTest, TheTimelineFollowsTheFrameClock) {
    auto panel = Create("Panel");
    Transition* slide = panel->GetTransition("slide");
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(panel->GetTransitionAt(0), slide);
    auto card = panel->GetChild("card"), hint = panel->GetChild("hint"), score = panel->GetChild("score");
    // Moves the card off its first keyframe, so that the jump to (100, 300) can only come from
    // Play.
    card->SetXY(0, 0);
    int completed = 0;
    slide->Play([&] { ++completed; });
    EXPECT_TRUE(slide->Playing());
    EXPECT_EQ(card->XY(), (Vec2{100, 300}));  // the first keyframe shows at once

    // 15 of 60 frames is 0.25, and 100 + 0.25 * (500 - 100) = 200.
    Step(15);  // a quarter of the way, linear
    EXPECT_NEAR(card->X(), 200, 0.1);
    Step(14);
    EXPECT_FLOAT_EQ(hint->Alpha(), 1);  // held until its next keyframe
    EXPECT_TRUE(score->Visible());
    Step();  // frame 30: half a second
    EXPECT_FLOAT_EQ(hint->Alpha(), 0);
    EXPECT_FALSE(score->Visible());
    // Frame 59, the last before the end: the callback must not come early.
    Step(29);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(slide->Playing());
    Step();  // frame 60: one second
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(slide->Playing());
    EXPECT_EQ(card->XY(), (Vec2{500, 300}));
    // Frames after the end must not run the callback again.
    Step(10);
    EXPECT_EQ(completed, 1);
}

// A page is not blended but switches on its keyframe, here frame 12, or 0.2 seconds. The button's
// new position is there in the same step.
TEST_F(TransitionTest, PageTracksSelectControllerPages) {
    auto panel = Create("Panel");
    panel->GetTransition("turn")->Play();
    Step(11);
    EXPECT_EQ(panel->GetController("layout")->SelectedPage(), "Portrait");
    Step();
    EXPECT_EQ(panel->GetController("layout")->SelectedPage(), "Landscape");
    EXPECT_EQ(panel->GetChildByPath("Tools.hintButton")->X(), 900);

    auto card = panel->FindChild<GComponent>("card");
    card->GetTransition("flip")->Play();
    // At frame 15 the card is scaled to almost no width, and the page has already changed by then.
    Step(15);
    EXPECT_EQ(card->GetController("face")->SelectedPage(), "Front");
    EXPECT_FALSE(card->GetChild("mark")->Visible());
    EXPECT_NEAR(card->ScaleX(), 0, 0.01);
}

TEST_F(TransitionTest, StoppingJumpsToTheEndAndRunsTheCallbackOnlyWhenAsked) {
    auto panel = Create("Panel");
    Transition* slide = panel->GetTransition("slide");
    int completed = 0;
    slide->Play([&] { ++completed; });
    Step(10);
    // By default Stop applies the final values and leaves the callback out.
    slide->Stop();
    EXPECT_FALSE(slide->Playing());
    EXPECT_EQ(panel->GetChild("card")->XY(), (Vec2{500, 300}));
    EXPECT_EQ(completed, 0);

    slide->Play([&] { ++completed; });
    Step(10);
    const float x = panel->GetChild("card")->X();
    // The first argument asks for the jump to the end, the second for the callback. Here the card
    // stays where frame 10 left it.
    slide->Stop(false, true);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(panel->GetChild("card")->X(), x);
    slide->Stop(true, true);  // not playing: nothing
    EXPECT_EQ(completed, 1);
}

TEST_F(TransitionTest, PlayingAgainCompletesTheEarlierPlayFirst) {
    auto panel = Create("Panel");
    Transition* slide = panel->GetTransition("slide");
    std::vector<int> completed;
    slide->Play([&] { completed.push_back(1); });
    Step(10);
    slide->Play([&] { completed.push_back(2); });
    // The first callback runs inside the second Play, before any further frame. The timeline then
    // starts over, so the second play needs its full 60 frames and does not inherit the 10 already
    // run.
    EXPECT_EQ(completed, (std::vector<int>{1}));
    EXPECT_EQ(panel->GetChild("card")->XY(), (Vec2{100, 300}));
    Step(60);
    EXPECT_EQ(completed, (std::vector<int>{1, 2}));
}

TEST_F(TransitionTest, DisposingStopsTransitionsWithoutCallbacks) {
    // The test's pointers keep the panel and card alive after Dispose, so their transitions can
    // still be asked.
    auto panel = StagePanel();
    auto card = panel->FindChild<GComponent>("card");
    int completed = 0;
    panel->GetTransition("slide")->Play([&] { ++completed; });
    card->GetTransition("flip")->Play([&] { ++completed; });
    Step(10);
    panel->Dispose();
    EXPECT_FALSE(panel->GetTransition("slide")->Playing());
    EXPECT_FALSE(card->GetTransition("flip")->Playing());
    // 70 frames go past the end of the slide, so a play that was still running would have called
    // back by now.
    Step(70);
    EXPECT_EQ(completed, 0);
    // On a disposed panel Play does nothing: it neither starts nor calls back.
    panel->GetTransition("slide")->Play([&] { ++completed; });
    EXPECT_FALSE(panel->GetTransition("slide")->Playing());
}

}  // namespace
