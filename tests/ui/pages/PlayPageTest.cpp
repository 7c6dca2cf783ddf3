/*
 * Builds the play page without a running game and checks its layout, visibility and reactions to
 * input. A test calls Open, which fills page and panel, then drives the page with background taps,
 * direct clicks, screen turns or SettingEvents, and reads back controller pages, alpha and
 * positions. The fixture's settings object is shared state: a value written before Open shapes the
 * page as it is built, while a later change is followed by the matching event. Layout checks turn
 * objects into boxes in global coordinates, so parts with different parents can be compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/event/EventBus.h"
#include "core/event/SettingEvent.h"
#include "rules/GuideRet.h"
#include "platform/gui/GButton.h"
#include "ui/pages/PageFixture.h"
#include "ui/pages/PlayPageComs/BackgroundButton.h"
#include "ui/pages/PlayPageComs/ConditionArea.h"
#include "ui/pages/PlayPageComs/GuideArea.h"
#include "ui/pages/PlayPageComs/ScoreInfoArea.h"
#include "ui/pages/PlayPageComs/ToolsArea.h"
#include "view/GameView.h"

using Managers::UI::Pages::PlayPage;

namespace {

// Edges are in global coordinates; the name serves only to label a failed expectation.
struct Box {
    std::string name;
    float left, top, right, bottom;
};

// Converts two opposite corners instead of adding width and height to the position, so scaling by
// a parent is included. Left/top and right/bottom keep their meaning only for objects that are not
// rotated or mirrored.
Box BoxOf(const std::string& name, const platform::GObject& object) {
    const auto a = object.LocalToGlobal({0, 0});
    const auto b = object.LocalToGlobal({object.Width(), object.Height()});
    return {name, a.x, a.y, b.x, b.y};
}

// The comparisons are strict, so boxes that merely touch do not overlap: with a.right = 100 and
// b.left = 100, the test 100 < 100 fails.
bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class PlayPageTest : public PageFixture {
protected:
    // Turns the screen only for landscape and before the page is built; for portrait it relies on
    // the screen already standing upright.
    void Open(Orientation orientation) {
        if (orientation == Orientation::Landscape) SetOrientation(orientation);
        page = EnterPage();
        ASSERT_NE(page, nullptr);
        panel = page->gamePanelRef();
        ASSERT_NE(panel, nullptr);
        // Later tests dereference these parts without a check of their own.
        ASSERT_NE(panel->ToolsArea, nullptr);
        ASSERT_NE(panel->ScoreInfoArea, nullptr);
        ASSERT_NE(panel->ButtonBackground, nullptr);
        ASSERT_NE(page->gameViewRef(), nullptr);
    }
    void TapBackground() {
        // A point of the table that no card, slot or panel covers.
        const auto& root = platform::GRoot::Instance();
        // With a root of 1080 by 1920 the tap lands at (540, 1500), with 1920 by 1080 at (960,
        // 850).
        Tap(root.Width() * 0.5f, root.Height() > root.Width() ? 1500.0f : 850.0f);
        // The tests compare end values, such as an alpha of exactly 0 or 1, so the transitions
        // need this time to finish.
        Advance(0.5f);
    }
    float ScoreAlpha() const { return panel->ScoreInfoArea->Alpha(); }

    // Both are null until Open runs, and each further Open replaces them.
    std::shared_ptr<PlayPage> page;
    std::shared_ptr<Managers::UI::Pages::PlayPageComs::GamePanelHub> panel;
};

TEST_F(PlayPageTest, BuildsTheHubFromItsChildren) {
    Open(Orientation::Portrait);
    EXPECT_NE(panel->ConditionArea, nullptr);
    EXPECT_NE(panel->GuideArea, nullptr);
    EXPECT_NE(panel->GameLogo, nullptr);
    EXPECT_NE(panel->BtnAutoComplete, nullptr);
    EXPECT_FALSE(panel->GuideArea->Visible());
    EXPECT_FALSE(panel->ConditionArea->Visible());
    EXPECT_FALSE(panel->BtnAutoComplete->Visible());
    EXPECT_FALSE(page->GetChild("Button_TestDialog")->Visible()) << "not a debug run";
    EXPECT_EQ(panel->ScoreInfoArea->uiScore, 0);
    EXPECT_EQ(panel->ScoreInfoArea->uiTime, 0);
    EXPECT_EQ(panel->ScoreInfoArea->uiMoves, 0);
    EXPECT_EQ(page->GetPageName(), "main_page");
}

// The page name joins the two inputs: portrait with the left hand gives "Vertical_Left". The tool
// bar's own controller follows the hand alone.
TEST_F(PlayPageTest, OrientationAndHandednessNameTheLayoutPage) {
    struct Case {
        Orientation orientation;
        bool leftHanded;
        std::string page, hand;
    };
    // From the second case to the third both inputs change: the screen turns while the hand is
    // still right, and the event then brings in the left.
    const Case cases[] = {
        {Orientation::Portrait, true, "Vertical_Left", "Left"},
        {Orientation::Portrait, false, "Vertical_Right", "Right"},
        {Orientation::Landscape, true, "Horizontal_Left", "Left"},
        {Orientation::Landscape, false, "Horizontal_Right", "Right"},
    };
    Open(Orientation::Portrait);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        SetOrientation(c.orientation);
        settings.Lefthanded = c.leftHanded;
        // The event carries no value, so the setting has to be written before it is raised.
        EventBus<SettingEvent>::Raise(SettingEvent::HandedStyle());
        EXPECT_EQ(Page(page->adapterController()), c.page);
        EXPECT_EQ(Page(panel->ToolsArea->controller), c.hand);
        auto gamePanel = std::dynamic_pointer_cast<platform::GComponent>(page->GetChild("GamePanel"));
        ASSERT_NE(gamePanel, nullptr);
        EXPECT_EQ(Page(gamePanel->GetController("IsEnoughAdapter")), c.page) << "the table follows the page";
    }
}

// No event is raised here, so the page has to pick up both settings while it is being built.
TEST_F(PlayPageTest, ThePageStartsInTheLayoutOfTheSettings) {
    settings.Lefthanded = true;
    settings.ShowScore = false;
    Open(Orientation::Landscape);
    EXPECT_EQ(Page(page->adapterController()), "Horizontal_Left");
    EXPECT_EQ(Page(panel->ScoreInfoArea->stateController), "1");
}

// In landscape the two panels take turns on one strip, so one has to be gone whenever the other
// shows.
TEST_F(PlayPageTest, InLandscapeTheBackgroundSwapsToolBarAndScorePanel) {
    Open(Orientation::Landscape);
    EXPECT_TRUE(panel->ToolsArea->InView());
    EXPECT_FLOAT_EQ(ScoreAlpha(), 0);

    TapBackground();
    EXPECT_FALSE(panel->ToolsArea->InView());
    EXPECT_FALSE(panel->ToolsArea->Visible());
    EXPECT_FLOAT_EQ(ScoreAlpha(), 1);

    TapBackground();
    EXPECT_TRUE(panel->ToolsArea->InView());
    EXPECT_TRUE(panel->ToolsArea->Visible());
    EXPECT_FLOAT_EQ(ScoreAlpha(), 0);
}

// In portrait the score panel has a place of its own and stays opaque whichever way the tool bar
// goes.
TEST_F(PlayPageTest, InPortraitTheBackgroundMovesOnlyTheToolBar) {
    Open(Orientation::Portrait);
    EXPECT_FLOAT_EQ(ScoreAlpha(), 1);
    TapBackground();
    EXPECT_FALSE(panel->ToolsArea->InView());
    EXPECT_FLOAT_EQ(ScoreAlpha(), 1);
    TapBackground();
    EXPECT_TRUE(panel->ToolsArea->InView());
    EXPECT_FLOAT_EQ(ScoreAlpha(), 1);
}

TEST_F(PlayPageTest, TurningToLandscapeWithTheToolBarInViewHidesTheScorePanelAtOnce) {
    Open(Orientation::Portrait);
    ASSERT_FLOAT_EQ(ScoreAlpha(), 1);
    // This runs a single frame, so the alpha has to jump to 0; a fade over several frames would
    // still be in between.
    SetOrientation(Orientation::Landscape);
    EXPECT_FLOAT_EQ(ScoreAlpha(), 0);
    // 1080 - 110 = 970, which puts the panel's top 110 above the lower edge of the landscape
    // screen.
    EXPECT_FLOAT_EQ(panel->ScoreInfoArea->Y(), 1080 - 110);

    SetOrientation(Orientation::Portrait);
    EXPECT_FLOAT_EQ(ScoreAlpha(), 1);
    EXPECT_FLOAT_EQ(panel->ScoreInfoArea->Y(), 132);

    // With the tool bar out of view the landscape strip shows the scores.
    TapBackground();
    SetOrientation(Orientation::Landscape);
    EXPECT_FLOAT_EQ(ScoreAlpha(), 1);
}

TEST_F(PlayPageTest, TheFirstClickOnThePageRefreshesTheAbValuesOnce) {
    Open(Orientation::Portrait);
    // The flag is static and outlives the page, so it must be set again by now even if an earlier
    // test's tap cleared it.
    EXPECT_TRUE(PlayPage::needRefreshAb);
    TapBackground();
    EXPECT_FALSE(PlayPage::needRefreshAb);
    // Set again by hand, so that the direct click below has something to clear.
    PlayPage::needRefreshAb = true;
    page->OnClick().Call();
    EXPECT_FALSE(PlayPage::needRefreshAb) << "any click on the page, not only the background";
}

TEST_F(PlayPageTest, HintAndUndoHideTheGuideTip) {
    Open(Orientation::Portrait);
    for (const auto& button : {panel->ToolsArea->button_Hint, panel->ToolsArea->button_Undo}) {
        // Shown anew for each button, since the hint click has already hidden the tip when undo's
        // turn comes.
        panel->GuideArea->RefreshUI("Tap the stock");
        ASSERT_TRUE(panel->GuideArea->Visible());
        button->OnClick().Call();
        EXPECT_FALSE(panel->GuideArea->Visible()) << button->Name();
    }
}

TEST_F(PlayPageTest, SettingEventsRestyleThePanels) {
    Open(Orientation::Portrait);
    settings.ShowTime = false;
    EventBus<SettingEvent>::Raise(SettingEvent::ScorePanelStyle());
    EXPECT_EQ(Page(panel->ScoreInfoArea->stateController), "0");
    settings.ShowScore = false;
    EventBus<SettingEvent>::Raise(SettingEvent::ScorePanelStyle());
    // With time and score both off, needShowController carries the change while stateController
    // keeps the page it had.
    EXPECT_EQ(Page(panel->ScoreInfoArea->needShowController), "1");
    EXPECT_EQ(Page(panel->ScoreInfoArea->stateController), "0");

    settings.CardStyle = static_cast<int>(Managers::UI::Dialogs::Style::StyleMode::Night);
    EventBus<SettingEvent>::Raise(SettingEvent::CardStyle());
    EXPECT_EQ(panel->ButtonBackground->MainButton->Url(), "ui://Main/Game_BgNight");
    EXPECT_FALSE(panel->GameLogo->Visible());
}

TEST_F(PlayPageTest, NothingOverlapsInEitherOrientation) {
    settings.Lefthanded = false;
    for (const bool leftHanded : {false, true}) {
        for (const auto orientation : {Orientation::Portrait, Orientation::Landscape}) {
            SCOPED_TRACE(std::string(orientation == Orientation::Portrait ? "portrait" : "landscape") +
                         (leftHanded ? " left" : " right"));
            // EnterPage returns the first PlayPage among the root's children, so a page left from
            // the previous pass could be measured instead of the new one.
            platform::GRoot::Instance().RemoveChildren(true);
            settings.Lefthanded = leftHanded;
            // Open does not turn back to portrait, and the left-handed portrait pass follows a
            // landscape one; without this call it would be built on a 1920 by 1080 screen.
            SetOrientation(orientation);
            Open(orientation);
            auto& root = platform::GRoot::Instance();
            const Box screen{"screen", 0, 0, root.Width(), root.Height()};
            const bool portrait = orientation == Orientation::Portrait;

            // The page's parts; in landscape the score panel takes the tool bar's strip in turns.
            std::vector<Box> parts;
            // The order matters: the exemption below expects ToolsArea at i and a small button at
            // j, so ToolsArea must come before both. The small buttons are measured even while
            // hidden.
            for (const char* name : {"GameLogo", "GamePanel", "ToolsArea", "btnAutoComplete", "Button_TestDialog"}) {
                auto child = page->GetChild(name);
                ASSERT_NE(child, nullptr) << name;
                if (std::string(name) == "GameLogo" && !portrait) continue;
                parts.push_back(BoxOf(name, *child));
            }
            if (portrait) parts.push_back(BoxOf("ScoreInfoArea", *panel->ScoreInfoArea));
            for (size_t i = 0; i < parts.size(); ++i) {
                EXPECT_GE(parts[i].left, screen.left) << parts[i].name;
                EXPECT_GE(parts[i].top, screen.top) << parts[i].name;
                EXPECT_LE(parts[i].right, screen.right) << parts[i].name;
                EXPECT_LE(parts[i].bottom, screen.bottom) << parts[i].name;
                // Starting at i + 1 compares each pair once and no box with itself.
                for (size_t j = i + 1; j < parts.size(); ++j) {
                    const bool stripButton = parts[j].name == "btnAutoComplete" || parts[j].name == "Button_TestDialog";
                    // The two small buttons lie on the tool bar's strip, clear of its buttons.
                    if (parts[i].name == "ToolsArea" && stripButton && !portrait) continue;
                    EXPECT_FALSE(Overlap(parts[i], parts[j])) << parts[i].name << " / " << parts[j].name;
                }
            }
            // The score panel was left out of the parts in landscape because it shares the tool
            // bar's strip, so it is checked here against the table and the lower edge.
            if (!portrait) {
                const Box score = BoxOf("ScoreInfoArea", *panel->ScoreInfoArea);
                EXPECT_FALSE(Overlap(score, BoxOf("GamePanel", *page->GetChild("GamePanel"))));
                EXPECT_LE(score.bottom, screen.bottom);
            }

            // The tool bar's visible buttons: inside the bar, apart from each other and from the
            // small buttons.
            const auto& tools = *panel->ToolsArea;
            std::vector<Box> buttons;
            for (const auto& button : {tools.button_Settings, tools.button_Replay, tools.button_Journey,
                                       tools.button_Game, tools.button_Hint, tools.button_Undo})
                if (button->Visible()) buttons.push_back(BoxOf(button->Name(), *button));
            // One of the six is hidden. The count also keeps the checks below from passing merely
            // because too few buttons were collected.
            EXPECT_EQ(buttons.size(), 5u);
            const Box bar = BoxOf("ToolsArea", tools);
            for (size_t i = 0; i < buttons.size(); ++i) {
                EXPECT_TRUE(buttons[i].left >= bar.left && buttons[i].right <= bar.right && buttons[i].top >= bar.top &&
                            buttons[i].bottom <= bar.bottom)
                    << buttons[i].name;
                for (size_t j = i + 1; j < buttons.size(); ++j)
                    EXPECT_FALSE(Overlap(buttons[i], buttons[j])) << buttons[i].name << " / " << buttons[j].name;
                // Completes the exemption above: in landscape the small buttons may lie on the
                // bar, but not on one of its visible buttons.
                for (const char* small : {"btnAutoComplete", "Button_TestDialog"})
                    EXPECT_FALSE(Overlap(buttons[i], BoxOf(small, *page->GetChild(small)))) << buttons[i].name;
            }
            // Handedness mirrors the bar: undo sits at the side of the playing hand.
            const float undoX = BoxOf("undo", *tools.button_Undo).left;
            const float settingsX = BoxOf("settings", *tools.button_Settings).left;
            // Comparing with leftHanded covers both hands: undo must be left of settings for the
            // left hand and must not be for the right.
            EXPECT_EQ(undoX < settingsX, leftHanded);
        }
    }
}

}  // namespace
