/*
 * Drives the how-to-play guide by tapping from the settings screen through its steps, and checks
 * what it shows on the way. The tests open it with the fixture's OpenGuide, which starts at a
 * chosen screen size and hand, and then read the dialog's widgets, controllers and step counter.
 * Demonstrations run over time, so the tests advance the clock with Wait and look at where the
 * animated card stands or which transition was started last. A parameterized fixture repeats the
 * layout checks for both orientations and both hands.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Screen.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GButton.h"
#include "platform/gui/GTextField.h"
#include "platform/gui/Transition.h"
#include "support/CaseName.h"
#include "ui/dialogs/DialogStart.h"
#include "ui/dialogs/guide/GuideDialog.h"
#include "ui/dialogs/guide/GuideMoveAnimationUI.h"
#include "ui/dialogs/settings/module/Setting_Information.h"

namespace {

using namespace Managers::UI::Dialogs::Guide;

class GuideDialogTest : public DialogStart {
protected:
    // Returns null if any stage fails, so callers must assert on the result before using it. The
    // hand is set before the settings open, so the guide is already built for it.
    std::shared_ptr<GuideDialog> OpenGuide(int width = 540, int height = 960, bool leftHanded = false) {
        Start(width, height);
        // A fatal assertion inside Start returns only from Start, so the failure has to be checked
        // here before going on.
        if (HasFatalFailure()) return nullptr;
        Settings().Lefthanded = leftHanded;
        auto settings = OpenSettings();
        EXPECT_NE(settings, nullptr);
        if (!settings) return nullptr;
        TapOn(settings->information->button_HowToPlay);
        Wait(0.3f);
        return Showing<GuideDialog>();
    }
    static std::string StepText(const GuideDialog& guide) { return guide.text_StepNumber->Text(); }
};

TEST_F(GuideDialogTest, WalksTheSevenStepsAndPlayCloses) {
    auto guide = OpenGuide();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(StepText(*guide), "1/7");
    EXPECT_FALSE(guide->button_Back->Visible());
    EXPECT_EQ(guide->text_Layout->Text(), "The goal");

    TapOn(guide->button_Next);
    TapOn(guide->button_Next);
    EXPECT_EQ(StepText(*guide), "3/7");
    EXPECT_EQ(guide->guideStep_Controller->SelectedPage(), "Step3");
    EXPECT_EQ(guide->text_Layout->Text(), "Build down");
    EXPECT_TRUE(guide->button_Back->Visible());
    EXPECT_TRUE(guide->guideMoveAnimation->Visible());

    // Three taps from step 3 go to 2, then 1, and the last one must leave the counter at 1.
    TapOn(guide->button_Back);
    TapOn(guide->button_Back);
    TapOn(guide->button_Back);
    EXPECT_EQ(guide->guideStep, 1) << "Back stops at the first step";

    // Six taps lead from step 1 to step 7, where Play takes the place of Next.
    for (int i = 1; i < 7; ++i) TapOn(guide->button_Next);
    EXPECT_EQ(StepText(*guide), "7/7");
    EXPECT_FALSE(guide->button_Next->Visible());
    EXPECT_TRUE(guide->button_Play->Visible());
    TapOn(guide->button_Play);
    Wait(0.3f);
    EXPECT_EQ(Showing<GuideDialog>(), nullptr);
    EXPECT_NE(Showing<SettingsPanel>(), nullptr) << "back on the settings screen";
}

TEST_F(GuideDialogTest, TheStepTwoOverlayClosesOnATap) {
    auto guide = OpenGuide();
    ASSERT_NE(guide, nullptr);
    TapOn(guide->button_Next);
    ASSERT_TRUE(guide->guideExcavateUI->Visible());
    EXPECT_EQ(guide->guideExcavateUI_Controller->SelectedPage(), "Vertical_RightMode");
    // The tap only dismisses the overlay; the guide must stay on step 2 and not advance.
    TapOn(guide->guideExcavateUI);
    EXPECT_FALSE(guide->guideExcavateUI->Visible());
    EXPECT_EQ(guide->guideStep, 2);
}

TEST_F(GuideDialogTest, TheDemonstrationRepeatsAfterAPause) {
    auto guide = OpenGuide();
    ASSERT_NE(guide, nullptr);
    TapOn(guide->button_Next);
    TapOn(guide->button_Next);
    auto& demo = *guide->guideMoveAnimation;
    ASSERT_EQ(demo.lastStep, demo.step3_VerticalMovePoker6);
    ASSERT_NE(demo.lastStep, nullptr);
    const auto card = demo.FindChild<platform::GObject>("MoveAnimationPoker.Card6");
    ASSERT_NE(card, nullptr);
    // The start position is the reference for the checks below: more than 100 units to its right
    // counts as moved, less as back at the start.
    const float from = card->X();
    Wait(1.2f);
    EXPECT_GT(card->X(), from + 100) << "the card moved over";
    Wait(0.35f);
    EXPECT_LT(card->X(), from + 100) << "restarted 1.5 s after the first run began";
    Wait(1.2f);
    EXPECT_GT(card->X(), from + 100);
    // This brings the waits to 4.35 s. With a bare 1.5 s cycle the card would be 1.35 s into a run
    // and moved over again; finding it at the start shows the pause between runs.
    Wait(1.6f);
    EXPECT_LT(card->X(), from + 100) << "and again after a pause";
}

using Transition = platform::Transition*;
// One screen setup with what it must select: the page of the adapter controller, the page of the
// overlay controller and, as a pointer to member, the step 5 transition. For 540 by 960 and
// left-handed these are "Vertical", "Vertical_LeftMode" and step5_FilpPoker_VerticalLeft.
struct LayoutCase {
    const char* name;
    int width, height;
    bool leftHanded;
    const char* adapter;
    const char* overlay;
    Transition GuideMoveAnimationUI::*flip;
};
// GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes of
// the struct.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

// The base is already a test fixture, so only the parameter interface is mixed in; OpenGuide stays
// available.
class GuideLayoutTest : public GuideDialogTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(GuideLayoutTest, OrientationAndHandednessPickTheLayoutAndTheDemonstration) {
    const auto& c = GetParam();
    auto guide = OpenGuide(c.width, c.height, c.leftHanded);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->adapther_Controller->SelectedPage(), c.adapter);
    TapOn(guide->button_Next);
    EXPECT_EQ(guide->guideExcavateUI_Controller->SelectedPage(), c.overlay);
    // One tap has already reached step 2, so three more reach step 5, whose transition differs by
    // both orientation and hand.
    for (int i = 0; i < 3; ++i) TapOn(guide->button_Next);
    ASSERT_EQ(guide->guideStep, 5);
    auto& demo = *guide->guideMoveAnimation;
    EXPECT_EQ(demo.lastStep, demo.*c.flip);

    // Turning the screen re-lays the guide but keeps the demonstration picked on entering.
    const bool portrait = c.height > c.width;
    platform::Screen::SetSize(portrait ? 960 : 540, portrait ? 540 : 960);
    Wait(0.2f);
    EXPECT_EQ(guide->adapther_Controller->SelectedPage(), portrait ? "Horizontal" : "Vertical");
    EXPECT_EQ(demo.lastStep, demo.*c.flip);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, GuideLayoutTest,
    ::testing::Values(LayoutCase{"portrait_right", 540, 960, false, "Vertical", "Vertical_RightMode",
                                 &GuideMoveAnimationUI::step5_FilpPoker_VerticalRight},
                      LayoutCase{"portrait_left", 540, 960, true, "Vertical", "Vertical_LeftMode",
                                 &GuideMoveAnimationUI::step5_FilpPoker_VerticalLeft},
                      LayoutCase{"landscape_right", 960, 540, false, "Horizontal", "Horizontal_RightMode",
                                 &GuideMoveAnimationUI::step5_FilpPoker_HorizontalRight},
                      LayoutCase{"landscape_left", 960, 540, true, "Horizontal", "Horizontal_LeftMode",
                                 &GuideMoveAnimationUI::step5_FilpPoker_HorizontalLeft}),
    CaseName());

}  // namespace

namespace {

TEST_F(GuideDialogTest, SkippingDuringADemonstrationStopsItsLoop) {
    auto guide = OpenGuide();
    ASSERT_NE(guide, nullptr);
    for (int i = 0; i < 5; ++i) TapOn(guide->button_Next);
    ASSERT_EQ(guide->guideStep, 6);
    // A weak pointer lets the test watch the demonstration without keeping it alive.
    std::weak_ptr<GuideMoveAnimationUI> demo = guide->guideMoveAnimation;
    ASSERT_NE(demo.lock()->lastTween, nullptr);
    Wait(0.5f);
    TapOn(guide->button_Skip);
    EXPECT_EQ(Showing<GuideDialog>(), nullptr);
    // Drops the test's own reference, so that it is not what keeps the dialog alive during the
    // wait.
    guide.reset();
    Wait(4.0f);  // past two would-be repeats
    // Both outcomes pass: the object is gone, or something still holds it but it is disposed and
    // has no tween left.
    if (auto alive = demo.lock()) {
        EXPECT_TRUE(alive->IsDisposed());
        EXPECT_EQ(alive->lastTween, nullptr);
    }
    EXPECT_NE(Showing<SettingsPanel>(), nullptr);
    for (const auto& error : start.Errors()) ADD_FAILURE() << error;
}

}  // namespace
