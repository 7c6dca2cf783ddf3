/*
 * Tests the panels of the play page one at a time, then the hub that passes the game's results on
 * to them. The fixtures make the panels from their package items and put them on the root, and the
 * tests move time on with Step and Advance to see fades and counts part of the way and at their
 * end. Several tests start a second action while the first still runs, or repeat a call, since the
 * panels keep a record of what they show. The last test runs the hub with no panels at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "rules/GameOverRet.h"
#include "rules/GuideRet.h"
#include "rules/StartRet.h"
#include "journey/JourneyManager.h"
#include "platform/engine/Input.h"
#include "platform/gui/GLoader.h"
#include "ui/pages/PageFixture.h"
#include "ui/pages/PlayPageComs/BackgroundButton.h"
#include "ui/pages/PlayPageComs/ConditionArea.h"
#include "ui/pages/PlayPageComs/GuideArea.h"
#include "ui/pages/PlayPageComs/ScoreInfoArea.h"
#include "ui/pages/PlayPageComs/ToolsArea.h"

using namespace Managers::UI::Pages::PlayPageComs;
using Managers::UI::Dialogs::Style::StyleMode;

namespace {

// Holds a score panel on the root. A failed ASSERT in SetUp keeps the test body from running, so
// the tests may use the three text fields without a null check.
class ScoreInfoAreaTest : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        area = CreateItem<ScoreInfoArea>("ScoreInfoArea");
        ASSERT_NE(area, nullptr);
        ASSERT_NE(area->text_Score, nullptr);
        ASSERT_NE(area->text_Time, nullptr);
        ASSERT_NE(area->text_Moves, nullptr);
        platform::GRoot::Instance().AddChild(area);
    }
    std::shared_ptr<ScoreInfoArea> area;
};

TEST_F(ScoreInfoAreaTest, BindsItsChildrenControllersAndTransitions) {
    EXPECT_NE(area->icon_scoreBg, nullptr);
    EXPECT_NE(area->icon_effectBg, nullptr);
    EXPECT_NE(area->stateController, nullptr);
    EXPECT_NE(area->needShowController, nullptr);
    EXPECT_NE(area->transition_Come, nullptr);
    EXPECT_NE(area->transition_Out, nullptr);
    // The records start at -1 and not at 0, so a first SetScore(0) or SetTime(0) differs from the
    // record and is drawn.
    EXPECT_EQ(area->uiScore, -1);
    EXPECT_EQ(area->uiTime, -1);
    EXPECT_EQ(area->uiMoves, -1);
}

TEST_F(ScoreInfoAreaTest, AValueAlreadyShownDoesNotTouchTheText) {
    area->SetScore(120);
    EXPECT_EQ(area->text_Score->ShownText(), "Score: 120");
    // This writes to the text behind the panel's back, so the text and the panel's record no
    // longer agree. If the next SetScore(120) drew anything, the word stale would be gone; it
    // stays because the panel compares the new value with its record. 125 differs and is drawn.
    area->text_Score->SetVar("0", "stale").FlushVars();
    area->SetScore(120);
    EXPECT_EQ(area->text_Score->ShownText(), "Score: stale");
    area->SetScore(125);
    EXPECT_EQ(area->text_Score->ShownText(), "Score: 125");

    area->SetMove(7);
    area->text_Moves->SetVar("0", "stale").FlushVars();
    area->SetMove(7);
    EXPECT_EQ(area->text_Moves->ShownText(), "Moves: stale");
}

TEST_F(ScoreInfoAreaTest, TheFirstSetDrawsEvenTheDefaultValue) {
    // A mark in the texts shows whether the first call with 0 really writes, as an untouched text
    // could look right by chance.
    area->text_Score->SetVar("0", "x").FlushVars();
    area->text_Time->SetVar("0", "x").FlushVars();
    area->SetScore(0);
    area->SetTime(0);
    EXPECT_EQ(area->text_Score->ShownText(), "Score: 0");
    EXPECT_EQ(area->text_Time->ShownText(), "Time: 00:00");
}

TEST_F(ScoreInfoAreaTest, TimeShowsMinutesAndSecondsWithoutACap) {
    // 3725 s is 62 x 60 + 5, shown as 62:05: the minutes run on past 59 and no hours part appears.
    area->SetTime(3725);
    EXPECT_EQ(area->text_Time->ShownText(), "Time: 62:05");
    area->SetTime(59);
    EXPECT_EQ(area->text_Time->ShownText(), "Time: 00:59");
}

TEST_F(ScoreInfoAreaTest, ShowStylesSelectThePanelsPages) {
    // One row per style: the page expected on each of the two controllers, then which of the three
    // texts are visible.
    struct Case {
        EShowStyle style;
        std::string needShow, state;
        bool score, time, moves;
    };
    const Case cases[] = {
        {EShowStyle::ScoreOnly, "0", "0", true, false, false},
        {EShowStyle::TimeAndMoves, "0", "1", false, true, true},
        {EShowStyle::Full, "0", "2", true, true, true},
    };
    // The same panel goes through all the rows, so a style also has to bring back the texts that
    // the one before it hid, as Full does with the score.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        area->SetShowStyle(c.style);
        EXPECT_EQ(Page(area->needShowController), c.needShow);
        EXPECT_EQ(Page(area->stateController), c.state);
        EXPECT_EQ(area->text_Score->Visible(), c.score);
        EXPECT_EQ(area->text_Time->Visible(), c.time);
        EXPECT_EQ(area->text_Moves->Visible(), c.moves);
        EXPECT_FLOAT_EQ(area->text_Score->Alpha(), 1);
    }
}

TEST_F(ScoreInfoAreaTest, HidingKeepsTheLayoutPageSoShowingAgainRestoresIt) {
    area->SetShowStyle(EShowStyle::ScoreOnly);
    // Hiding turns needShowController to page 1 and takes the alpha to 0, but leaves
    // stateController on the page of the last layout.
    area->SetShowStyle(EShowStyle::InVisible);
    EXPECT_EQ(Page(area->needShowController), "1");
    EXPECT_EQ(Page(area->stateController), "0");
    EXPECT_FLOAT_EQ(area->text_Score->Alpha(), 0);

    area->SetShowStyle(EShowStyle::ScoreOnly);
    EXPECT_EQ(Page(area->needShowController), "0");
    EXPECT_FLOAT_EQ(area->text_Score->Alpha(), 1);
    EXPECT_TRUE(area->text_Score->Visible());
    EXPECT_FALSE(area->text_Time->Visible());

    // A value that stands for none of the styles used here changes neither page, so the score
    // layout stays.
    area->SetShowStyle(static_cast<EShowStyle>(7));
    EXPECT_EQ(Page(area->stateController), "0");
    EXPECT_EQ(Page(area->needShowController), "0");
}

TEST_F(ScoreInfoAreaTest, FadesJumpToTheirEndOnlyWhenAskedTo) {
    // With true the fade is at its end when the call returns: the alpha is 0 and nothing is left
    // playing.
    area->PlayFadeOut(true);
    EXPECT_FLOAT_EQ(area->Alpha(), 0);
    EXPECT_FALSE(area->transition_Out->Playing());

    // With false the transition runs over the following frames, so the alpha is still below 1 here
    // and reaches it within half a second.
    area->PlayFadeIn(false);
    EXPECT_TRUE(area->transition_Come->Playing());
    EXPECT_LT(area->Alpha(), 1);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(area->Alpha(), 1);

    area->PlayFadeOut(false);
    Step();
    // The fade-in comes one step into a running fade-out. It has to stop that transition, which
    // would otherwise go on lowering the alpha that was just set to 1.
    area->PlayFadeIn(true);
    EXPECT_FALSE(area->transition_Out->Playing());
    EXPECT_FLOAT_EQ(area->Alpha(), 1);
}

TEST_F(ScoreInfoAreaTest, TheGameOverCountTakesAThirtiethOfASecondPerWinningMove) {
    area->SetScore(400);
    area->SetMove(80);
    GameOverRet ret;
    // The length of WinMoves sets how long the count runs. The other numbers fit together: 400 +
    // 5200 = 5600 points, and 80 + 52 = 132 moves.
    ret.WinMoves.assign(52, Move{});
    ret.AddedScore = 5200;
    ret.Score = 5600;
    ret.Moves = 132;
    // The manager is shared, so the test compares with the number of tweens before the call and
    // doesn't expect a fixed total.
    const size_t before = platform::TweenManager::Instance().Count();
    area->PlayGameOverAni(ret);
    // Two tweens are added, one for the score and one for the moves.
    EXPECT_EQ(platform::TweenManager::Instance().Count(), before + 2);

    // 51 frames are 0.85 s, about half of the count, so both values must lie strictly between
    // their start and their end.
    Step(51);
    EXPECT_GT(area->uiScore, 400);
    EXPECT_LT(area->uiScore, 5600);
    EXPECT_GT(area->uiMoves, 80);
    EXPECT_LT(area->uiMoves, 132);

    // 52 x 0.033 s = 1.716 s: still counting after 102 frames, done after 103.
    Step(51);
    EXPECT_EQ(platform::TweenManager::Instance().Count(), before + 2);
    // 102 frames make 1.700 s and 103 make about 1.717 s, so this single step crosses the end at
    // 1.716 s.
    Step();
    EXPECT_EQ(platform::TweenManager::Instance().Count(), before);
    EXPECT_EQ(area->text_Score->ShownText(), "Score: 5600");
    EXPECT_EQ(area->text_Moves->ShownText(), "Moves: 132");
}

TEST_F(ScoreInfoAreaTest, AGameOverCountOnADisposedPanelChangesNothing) {
    area->SetScore(7);
    area->SetMove(3);
    // The texts are held by pointers of their own, so they can still be read after the panel is
    // disposed and the fixture's pointer to it is dropped.
    const auto score = area->text_Score;
    const auto moves = area->text_Moves;
    const std::string shownScore = score->ShownText(), shownMoves = moves->ShownText();
    GameOverRet ret;
    ret.WinMoves.assign(10, Move{});
    ret.Score = 100;
    ret.AddedScore = 100;
    ret.Moves = 10;
    const size_t before = platform::TweenManager::Instance().Count();
    area->PlayGameOverAni(ret);
    area->Dispose();
    area.reset();
    // Ten winning moves count for 10 x 0.033 = 0.33 s, so one second is well past the end. A count
    // that still wrote to the panel would change the texts or touch a panel that is gone.
    Advance(1);
    // The counts ran out without writing to the panel's texts.
    EXPECT_EQ(platform::TweenManager::Instance().Count(), before);
    EXPECT_EQ(score->ShownText(), shownScore);
    EXPECT_EQ(moves->ShownText(), shownMoves);
}

// Holds a tool bar on the root, freshly made and so in view, with the Journey switched off unless
// a test turns it on.
class ToolsAreaTest : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        tools = CreateItem<ToolsArea>("ToolsArea");
        ASSERT_NE(tools, nullptr);
        platform::GRoot::Instance().AddChild(tools);
    }
    std::shared_ptr<ToolsArea> tools;
};

TEST_F(ToolsAreaTest, BindsTheSixButtonsAndItsControllers) {
    for (const auto& button : {tools->button_Settings, tools->button_Replay, tools->button_Journey, tools->button_Game,
                               tools->button_Hint, tools->button_Undo})
        EXPECT_NE(button, nullptr);
    EXPECT_NE(tools->icon_toolsBg, nullptr);
    EXPECT_NE(tools->controller, nullptr);
    EXPECT_NE(tools->undoController, nullptr);
    EXPECT_TRUE(tools->InView());
}

TEST_F(ToolsAreaTest, HandednessAndUndoSelectTheirPages) {
    tools->SetLeftHand(true);
    EXPECT_EQ(Page(tools->controller), "Left");
    tools->SetLeftHand(false);
    EXPECT_EQ(Page(tools->controller), "Right");
    tools->SetUndoEnable(false);
    EXPECT_EQ(Page(tools->undoController), "Grey");
    tools->SetUndoEnable(true);
    EXPECT_EQ(Page(tools->undoController), "White");
}

TEST_F(ToolsAreaTest, FadingInTwicePlaysTheTransitionOnce) {
    tools->PlayFadeIn();
    // Nothing plays here because the bar starts in view. A transition started anyway would make a
    // visible bar flash.
    EXPECT_FALSE(tools->transition_Come->Playing()) << "in view already";

    tools->PlayFadeOut();
    // InView turns false as soon as the fade-out starts, while Visible follows only when the fade
    // has run. The two differ in between, so code that asks about the bar has to pick the right
    // one.
    EXPECT_FALSE(tools->InView());
    Advance(0.5f);
    EXPECT_FALSE(tools->Visible()) << "out of view it takes no touches";

    tools->PlayFadeIn();
    // Six steps are 0.1 s, enough to be inside the fade and not at either end of it.
    Step(6);
    const float halfWay = tools->Alpha();
    EXPECT_GT(halfWay, 0);
    EXPECT_LT(halfWay, 1);
    // No step lies between the two readings, so the alpha must be the same. A restarted transition
    // would throw it back towards 0.
    tools->PlayFadeIn();
    EXPECT_FLOAT_EQ(tools->Alpha(), halfWay) << "the second fade-in does not start over";
    Advance(0.5f);
    EXPECT_TRUE(tools->Visible());
    EXPECT_FLOAT_EQ(tools->Alpha(), 1);
}

TEST_F(ToolsAreaTest, TheJourneyButtonStandsInForReplayOnlyWhileTheJourneyIsOn) {
    using Modules::Journey::JourneyManager;
    EXPECT_TRUE(tools->button_Replay->Visible());
    EXPECT_FALSE(tools->button_Journey->Visible());
    EXPECT_TRUE(tools->button_Journey->Grayed()) << "no current activity";
    // The grey shows: the title dims as the undo button's does.
    const auto journeyTitle = tools->button_Journey->GetChild("title");
    const auto undoTitle = tools->button_Undo->GetChild("title");
    // Greying the undo button gives a measure for the dimmed title, so the test needs no fixed
    // alpha.
    tools->SetUndoEnable(false);
    EXPECT_EQ(journeyTitle->Alpha(), undoTitle->Alpha());
    EXPECT_LT(journeyTitle->Alpha(), 1.0f);

    JourneyManager::enableJourney = true;
    JourneyManager::journeyData.currentActivityId = 3;
    // The test sets the manager's static fields directly, which tells the bar nothing. The bar
    // swaps Replay for Journey when this callback runs.
    JourneyManager::journeyActivityChangeCallback.Invoke();
    EXPECT_FALSE(tools->button_Replay->Visible());
    EXPECT_TRUE(tools->button_Journey->Visible());
    EXPECT_FALSE(tools->button_Journey->Grayed());
    EXPECT_EQ(journeyTitle->Alpha(), 1.0f);

    // The flag and the activity are static and would otherwise leak into later tests.
    JourneyManager::enableJourney = false;
    JourneyManager::journeyData.currentActivityId = 0;
    tools.reset();
    platform::GRoot::Instance().RemoveChildren(true);
    // The bar has been let go and the root emptied, so this call checks that the callback no
    // longer reaches into it. There is nothing to expect here; the test passes if the call
    // returns.
    JourneyManager::journeyActivityChangeCallback.Invoke();
}

class ConditionAreaTest : public PageFixture {};

TEST_F(ConditionAreaTest, EveryShowAnimationEndsAtTheFirstRestingPlace) {
    auto parent = std::make_shared<platform::GComponent>();
    // The animation starts from the middle of the parent, so the parent needs a height: the
    // banner's first Y is 960 less half its own height.
    parent->SetSize(1080, 1920);
    platform::GRoot::Instance().AddChild(parent);
    auto banner = CreateItem<ConditionArea>("ConditionArea");
    ASSERT_NE(banner, nullptr);
    parent->AddChild(banner);
    banner->SetY(132);

    // The second round is the real check. If the banner took its current place for the resting
    // place at the wrong moment, it would end somewhere other than 132.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        banner->PlayShowAnimation();
        EXPECT_FLOAT_EQ(banner->Y(), 1920 * 0.5f - banner->Height() * 0.5f);
        EXPECT_FLOAT_EQ(banner->Alpha(), 0);
        Advance(0.7f);
        EXPECT_FLOAT_EQ(banner->Alpha(), 0) << "it waits 0.75 s";
        // Together with the 0.7 s above this makes 1.8 s, by when the wait of 0.75 s and the move
        // back to Y 132 are both over.
        Advance(1.1f);
        EXPECT_FLOAT_EQ(banner->Alpha(), 1);
        EXPECT_FLOAT_EQ(banner->Y(), 132);
    }
    EXPECT_FLOAT_EQ(banner->defaultPositionY, 132);
}

TEST_F(ConditionAreaTest, OnlyAChangedGoalIsMarked) {
    auto banner = CreateItem<ConditionArea>("ConditionArea");
    ASSERT_NE(banner, nullptr);
    platform::GRoot::Instance().AddChild(banner);
    ASSERT_NE(banner->conditionText, nullptr);
    ASSERT_NE(banner->transition_Complete, nullptr);

    // No value means there is no goal to mark, even with the second argument false.
    banner->SetConditionValue(std::nullopt, false);
    EXPECT_FALSE(banner->transition_Complete->Playing());
    // The second argument true sets the text without the mark, as for the first goal of a hand.
    // With false, a changed text such as 3/5 after 2/5 plays transition_Complete.
    banner->SetConditionValue("2/5", true);
    EXPECT_FALSE(banner->transition_Complete->Playing());
    EXPECT_EQ(banner->conditionText->Text(), "2/5");
    banner->SetConditionValue("3/5", false);
    EXPECT_TRUE(banner->transition_Complete->Playing());
    EXPECT_EQ(banner->conditionText->Text(), "3/5");
}

class GuideAreaTest : public PageFixture {};

TEST_F(GuideAreaTest, ATipShowsUntilTheNextRelease) {
    auto guide = CreateItem<GuideArea>("GuideTapMoveTip");
    ASSERT_NE(guide, nullptr);
    platform::GRoot::Instance().AddChild(guide);
    EXPECT_FALSE(guide->Visible());

    guide->RefreshUI("Move the 5 onto the 6");
    EXPECT_TRUE(guide->Visible());
    EXPECT_EQ(guide->Text_Tips->Text(), "Move the 5 onto the 6");
    Step(10);
    // The press and the release are checked apart, because the tip must outlast the press and go
    // with the release.
    Press(10, 10);
    Step();
    EXPECT_TRUE(guide->Visible()) << "a press alone keeps it";
    Release(10, 10);
    Step();
    EXPECT_FALSE(guide->Visible());

    guide->RefreshUI("again");
    // An empty text hides a tip that is already up, with no release needed.
    guide->RefreshUI("");
    EXPECT_FALSE(guide->Visible());
}

// Builds a hub with all its panels, the logo being a bare object, so the tests can follow one hub
// call to the panels it reaches.
class GamePanelHubTest : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        hub = std::make_shared<GamePanelHub>(
            CreateItem<BackgroundButton>("ButtonWindowChange"), CreateItem<ConditionArea>("ConditionArea"),
            CreateItem<GuideArea>("GuideTapMoveTip"), CreateItem<ScoreInfoArea>("ScoreInfoArea"),
            CreateItem<ToolsArea>("ToolsArea"), std::make_shared<platform::GObject>(),
            CreateItem("AutoCompleteButton"));
        // The element type is spelled out because the pointers have different panel types and need
        // a common base to share one list. The logo isn't in it and stays off the root; the tests
        // read just its visible flag.
        for (const auto& part : std::initializer_list<std::shared_ptr<platform::GObject>>{
                 hub->ButtonBackground, hub->ConditionArea, hub->GuideArea, hub->ScoreInfoArea, hub->ToolsArea,
                 hub->BtnAutoComplete}) {
            ASSERT_NE(part, nullptr);
            platform::GRoot::Instance().AddChild(part);
        }
    }
    std::shared_ptr<GamePanelHub> hub;
};

TEST_F(GamePanelHubTest, AClassicHandShowsTheScoresAndAJourneyHandTheChallenge) {
    StartRet ret;
    ret.HasUndo = true;
    ret.Move = 12;
    ret.Score = 340;
    ret.Time = 75;
    // The mode is left at its default, which Init treats as a classic hand. The 75 s come out as
    // 01:15.
    hub->Init(ret);
    EXPECT_EQ(Page(hub->ToolsArea->undoController), "White");
    EXPECT_TRUE(hub->ScoreInfoArea->Visible());
    EXPECT_FALSE(hub->ConditionArea->Visible());
    EXPECT_EQ(hub->ScoreInfoArea->text_Moves->ShownText(), "Moves: 12");
    EXPECT_EQ(hub->ScoreInfoArea->text_Score->ShownText(), "Score: 340");
    EXPECT_EQ(hub->ScoreInfoArea->text_Time->ShownText(), "Time: 01:15");

    ret.EGameMode = EGameMode::Journey;
    ret.HasUndo = false;
    ret.ConditionValue = "Turn up the Queen";
    // The same hub is started a second time, so Init must also undo what the classic hand left
    // behind: the score panel goes and the banner takes its place.
    hub->Init(ret);
    EXPECT_EQ(Page(hub->ToolsArea->undoController), "Grey");
    EXPECT_FALSE(hub->ScoreInfoArea->Visible());
    EXPECT_TRUE(hub->ConditionArea->Visible());
    EXPECT_EQ(hub->ConditionArea->conditionText->Text(), "Turn up the Queen");
    EXPECT_FALSE(hub->ConditionArea->transition_Complete->Playing()) << "the first goal text comes without the mark";
}

TEST_F(GamePanelHubTest, StylesSwapTheImagesAndNightHidesLogoAndEffect) {
    hub->SetStyle(StyleMode::Night);
    EXPECT_EQ(hub->ButtonBackground->MainButton->Url(), "ui://Main/Game_BgNight");
    EXPECT_EQ(hub->ToolsArea->icon_toolsBg->Url(), "ui://Main/Game_Img_PaneLeather_night");
    EXPECT_EQ(hub->ScoreInfoArea->icon_scoreBg->Url(), "ui://Main/Game_Panel_TitleDown_Night");
    EXPECT_FALSE(hub->GameLogo->Visible());
    EXPECT_FALSE(hub->ScoreInfoArea->icon_effectBg->Visible());

    // Eye comes right after Night, so the logo and the effect, hidden a moment ago, have to be
    // shown again.
    hub->SetStyle(StyleMode::Eye);
    EXPECT_EQ(hub->ButtonBackground->MainButton->Url(), "ui://Main/Game_BgEye");
    EXPECT_EQ(hub->ToolsArea->icon_toolsBg->Url(), "ui://Main/Game_Img_PaneLeather_huyan");
    EXPECT_EQ(hub->ScoreInfoArea->icon_scoreBg->Url(), "ui://Main/Game_Panel_TitleDown_Eye");
    EXPECT_TRUE(hub->GameLogo->Visible());
    EXPECT_TRUE(hub->ScoreInfoArea->icon_effectBg->Visible());
}

TEST_F(GamePanelHubTest, ShowingThePanelsAgainLeavesAToolBarOutOfViewHidden) {
    hub->ToolsArea->PlayFadeOut();
    Advance(0.5f);
    hub->SetVisible(false);
    EXPECT_FALSE(hub->ScoreInfoArea->Visible());
    // Showing the panels brings back the score panel but asks whether the tool bar is in view.
    // Making the bar visible here would undo its fade-out.
    hub->SetVisible(true);
    EXPECT_TRUE(hub->ScoreInfoArea->Visible());
    EXPECT_FALSE(hub->ToolsArea->Visible());

    // No time passes after this fade-in starts, yet the bar comes back with the other panels:
    // being in view counts, not having finished the fade.
    hub->ToolsArea->PlayFadeIn();
    hub->SetVisible(false);
    hub->SetVisible(true);
    EXPECT_TRUE(hub->ToolsArea->Visible());
}

TEST_F(GamePanelHubTest, TipsAndTouchGoToTheirPanels) {
    GuideRet guide;
    // A GuideRet without a tip must be accepted and must not bring up an empty guide panel.
    hub->ShowGuide(guide);
    EXPECT_FALSE(hub->GuideArea->Visible()) << "no tip";
    guide.GuideValue = "Tap the stock";
    hub->ShowGuide(guide);
    EXPECT_TRUE(hub->GuideArea->Visible());

    hub->SetTouchable(false);
    EXPECT_FALSE(hub->ToolsArea->Touchable());
    hub->SetTouchable(true);
    EXPECT_TRUE(hub->ToolsArea->Touchable());
    hub->SetLeftHand(true);
    EXPECT_EQ(Page(hub->ToolsArea->controller), "Left");
}

// Uses plain TEST with a hub made without arguments, so all its panel pointers are null and the
// operations have to check before they use one.
TEST(BareGamePanelHub, EveryOperationSkipsTheMissingPanels) {
    const size_t tweensBefore = platform::TweenManager::Instance().Count();
    GamePanelHub hub;
    StartRet start;
    hub.Init(start);
    // Init runs a second time in Journey mode, so both the score path and the banner path meet a
    // missing panel.
    start.EGameMode = EGameMode::Journey;
    start.ConditionValue = "x";
    hub.Init(start);
    hub.SetScore(1);
    hub.SetMove(1);
    hub.SetTime(1);
    hub.SetConditionValue("x", false);
    GuideRet guide;
    guide.GuideValue = "tip";
    hub.ShowGuide(guide);
    hub.SetUndo(true);
    hub.SetVisible(false);
    hub.SetTouchable(false);
    hub.PlayGameOverAni(GameOverRet{});
    hub.SetStyle(StyleMode::Night);
    hub.SetLeftHand(true);
    hub.SetAutoBtnVisible(true);
    // No panel was made up for the missing ones, and no count started without a score panel.
    EXPECT_FALSE(hub.IsAutoBtnVisible());
    EXPECT_EQ(hub.ButtonBackground, nullptr);
    EXPECT_EQ(hub.ConditionArea, nullptr);
    EXPECT_EQ(hub.GuideArea, nullptr);
    EXPECT_EQ(hub.ScoreInfoArea, nullptr);
    EXPECT_EQ(hub.ToolsArea, nullptr);
    EXPECT_EQ(hub.GameLogo, nullptr);
    EXPECT_EQ(platform::TweenManager::Instance().Count(), tweensBefore);
}

}  // namespace
