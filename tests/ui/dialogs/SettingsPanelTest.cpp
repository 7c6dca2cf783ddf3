/*
 * Taps through the settings screen over a started game and checks what follows in the saved
 * settings, the controls' pages, the audio and the table behind. The fixture starts the game,
 * listens on the setting event bus, opens the panel and then empties the recorded events, so a
 * test counts only what came after the opening. Tests mostly tap, wait some game time and then
 * check, because effects such as closing or muting are looked for only after a delay.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/audio/SAudioManager.h"
#include "core/event/EventBinding.h"
#include "core/event/EventBus.h"
#include "core/event/SettingEvent.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GList.h"
#include "ui/dialogs/DialogStart.h"
#include "ui/dialogs/settings/module/Setting_Exterior.h"
#include "ui/dialogs/settings/module/Setting_Perferences.h"
#include "ui/dialogs/settings/module/Setting_VisualStyle.h"
#include "ui/pages/PlayPageComs/ScoreInfoArea.h"
#include "view/GameView.h"
#include "view/area/StockView.h"

namespace {

using namespace Managers::UI::Dialogs::Settings;

std::string Page(const platform::Controller* controller) { return controller ? controller->SelectedPage() : "<none>"; }

class SettingsPanelTest : public DialogStart {
protected:
    // The listener goes on the bus before the panel opens, and the events are cleared last:
    // whatever start-up and opening raise is dropped, and a count such as PageClose == 1 holds for
    // the test's own taps.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Start());
        binding = std::make_unique<EventBinding<SettingEvent>>([this](SettingEvent e) { events.push_back(e.MSG); });
        EventBus<SettingEvent>::Register(*binding);
        panel = OpenSettings();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->perferences, nullptr);
        ASSERT_NE(panel->visualStyle, nullptr);
        ASSERT_NE(panel->exterior, nullptr);
        events.clear();
    }
    // The binding's handler captures this fixture, so it has to leave the bus before the fixture
    // is destroyed.
    void TearDown() override { EventBus<SettingEvent>::Deregister(*binding); }

    int Raised(ESettingEvent type) const { return static_cast<int>(std::count(events.begin(), events.end(), type)); }
    // Counts over the whole audio record, which may hold plays from before the tap, so compare two
    // readings rather than expecting an absolute number. Plays at volume 0 are left out, as nobody
    // would hear them.
    static int Plays(const std::string& clip) {
        const auto& record = platform::Audio::Record();
        return static_cast<int>(std::count_if(record.begin(), record.end(),
                                              [&](const auto& play) { return play.clip == clip && play.volume > 0; }));
    }

    // Shared ownership keeps the object alive after the screen closes, which lets a test still ask
    // it IsDisposed().
    std::shared_ptr<SettingsPanel> panel;
    std::unique_ptr<EventBinding<SettingEvent>> binding;
    std::vector<ESettingEvent> events;
};

TEST_F(SettingsPanelTest, OpensOverAPausedHandAndBackResumesItOnce) {
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(panel->stastisiticsPanel->Visible());
    TapOn(panel->button_Back);
    Wait(0.6f);
    EXPECT_EQ(Showing<SettingsPanel>(), nullptr);
    EXPECT_TRUE(panel->IsDisposed());
    // Exactly one: a second PageClose from the same closing fails the test.
    EXPECT_EQ(Raised(ESettingEvent::PageClose), 1);
    EXPECT_EQ(GameStart::Game()->Machine().CurrentStateType(), EGameState::Idle);
}

TEST_F(SettingsPanelTest, TheMouseWheelScrollsTheSettings) {
    const auto list = panel->contentPane()->FindChild<platform::GList>("ListView_Setting");
    ASSERT_NE(list, nullptr);
    const platform::Vec2 at = GameStart::ToScreen(GameStart::CentreOf(*list));
    // A delta of -3 moves the list down (PosY grows) and the +3 below brings it back to exactly 0.
    // The pointer position is the list's centre in screen coordinates, not in the list's own.
    platform::Input::PushWheel({at.x, at.y, -3});
    GameStart::Step();
    EXPECT_GT(list->GetScrollPane()->PosY(), 0);
    platform::Input::PushWheel({at.x, at.y, 3});
    GameStart::Step();
    EXPECT_EQ(list->GetScrollPane()->PosY(), 0);
}

// One row of the switch table. Exactly one of perference and visual is set, naming the module that
// holds the switch; the other stays null.
struct SwitchCase {
    const char* name;
    Module::SettingSwitch Module::Setting_Perferences::*perference;
    Module::SettingSwitch Module::Setting_VisualStyle::*visual;
    bool GlobalSaveData::*flag;
    int events;  // the setting events a tap raises
};

TEST_F(SettingsPanelTest, EverySwitchFlipsItsSettingAndShowsIt) {
    using P = Module::Setting_Perferences;
    using V = Module::Setting_VisualStyle;
    const SwitchCase cases[] = {
        {"sound", &P::soundEffect, nullptr, &GlobalSaveData::SoundEffects, 0},
        {"vibration", &P::shockEffect, nullptr, &GlobalSaveData::ShockEffects, 0},
        {"tap to move", &P::tapToMove, nullptr, &GlobalSaveData::TapToMove, 0},
        {"quick play", &P::quickPlay, nullptr, &GlobalSaveData::QuickPlay, 0},
        {"auto complete", &P::autoComplete, nullptr, &GlobalSaveData::AutoComplete, 0},
        {"auto hints", &P::autoHints, nullptr, &GlobalSaveData::AutoHints, 0},
        {"game over prompts", &P::gameOverPrompts, nullptr, &GlobalSaveData::GameOverPrompts, 0},
        {"show score", nullptr, &V::showScore, &GlobalSaveData::ShowScore, 1},
        {"show time", nullptr, &V::showTime, &GlobalSaveData::ShowTime, 1},
        {"show card counts", nullptr, &V::showCardCounts, &GlobalSaveData::ShowCard, 1},
        {"left-handed", nullptr, &V::lefthanded, &GlobalSaveData::Lefthanded, 1},
        {"skip winning", nullptr, &V::skipWinning, &GlobalSaveData::SkipWinning, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A null member pointer must not be applied to an object, so the row's filled one decides
        // which module is read.
        const Module::SettingSwitch& control =
            c.perference ? (*panel->perferences).*c.perference : (*panel->visualStyle).*c.visual;
        ASSERT_NE(control.button, nullptr);
        const bool before = Settings().*c.flag;
        EXPECT_EQ(Page(control.controller), before ? "True" : "False");
        // Starts from whatever the setting holds: if before is true, the first tap must give false
        // and the second true. The pair of taps also leaves the setting as it was found.
        for (bool expected : {!before, before}) {
            // Cleared for each tap, so the size below is the number of events from that tap alone,
            // whatever their type.
            events.clear();
            TapOn(control.button);
            Wait(0.2f);
            EXPECT_EQ(Settings().*c.flag, expected);
            EXPECT_EQ(Page(control.controller), expected ? "True" : "False");
            EXPECT_EQ(static_cast<int>(events.size()), c.events);
        }
    }
}

TEST_F(SettingsPanelTest, TheTableFollowsItsLookSwitchesWhileTheScreenIsOpen) {
    auto page = GameStart::Page();
    auto* view = GameStart::View();
    TapOn(panel->visualStyle->lefthanded.button);
    EXPECT_EQ(Page(page->adapterController()), "Vertical_Left") << "re-laid before the screen closes";
    EXPECT_EQ(Raised(ESettingEvent::HandedStyle), 1);

    const auto& score = page->gamePanelRef()->ScoreInfoArea;
    // Only a change of page is asked for, so the test holds whichever way the score switch stood
    // at the start.
    const std::string shown = Page(score->stateController);
    TapOn(panel->visualStyle->showScore.button);
    EXPECT_NE(Page(score->stateController), shown);
    EXPECT_EQ(Raised(ESettingEvent::ScorePanelStyle), 1);

    const bool counted = view->GetStockView()->ShowCardNum();
    TapOn(panel->visualStyle->showCardCounts.button);
    EXPECT_NE(view->GetStockView()->ShowCardNum(), counted);
}

TEST_F(SettingsPanelTest, TapToMoveOffLeavesTapsUnplayed) {
    TapOn(panel->perferences->tapToMove.button);
    ASSERT_FALSE(Settings().TapToMove);
    TapOn(panel->button_Back);
    Wait(0.6f);
    ASSERT_FALSE(Paused());
    // Read after the screen has closed and the hand runs again, so that a move count that stays
    // put cannot be blamed on the pause.
    const int moves = GameStart::Game()->SolGameHandler().GetInGameData().Moves;
    auto tap = GameStart::FindLegalTap();
    // Without a tap to try, the unchanged count below would prove nothing.
    ASSERT_TRUE(tap.has_value());
    GameStart::Tap(tap->point);
    Wait(0.5f);
    EXPECT_EQ(GameStart::Game()->SolGameHandler().GetInGameData().Moves, moves);
}

TEST_F(SettingsPanelTest, TheSoundSwitchTurnsMusicAndSoundOffAfterItsClickAndOnAtOnce) {
    auto* audio = SAudioManager::s_instance;
    ASSERT_NE(audio, nullptr);
    ASSERT_TRUE(Settings().SoundEffects);
    const auto& button = panel->perferences->soundEffect.button;

    // No wait between this tap and the next check: sound has to be still on here and off 0.15
    // seconds later.
    TapOn(button);
    EXPECT_TRUE(audio->isSoundOpen()) << "still on within the delay";
    Wait(0.15f);
    EXPECT_FALSE(audio->isSoundOpen());
    EXPECT_FALSE(audio->isMusicOpen());

    // Taken while the sound is off. The tap that turns it on must itself be heard, hence one more
    // play with a volume above 0.
    const int clicks = Plays("sound_button");
    TapOn(button);
    EXPECT_TRUE(audio->isSoundOpen());
    EXPECT_TRUE(audio->isMusicOpen());
    EXPECT_EQ(Plays("sound_button"), clicks + 1);

    // Off and on again within the delay: the delay finds the switch on.
    TapOn(button);
    // This tap follows without a wait, so the pending switch-off from the tap before is still to
    // come; the 0.3 seconds after it outlast that delay.
    TapOn(button);
    Wait(0.3f);
    EXPECT_TRUE(Settings().SoundEffects);
    EXPECT_TRUE(audio->isSoundOpen());
    EXPECT_TRUE(audio->isMusicOpen());
}

TEST_F(SettingsPanelTest, TheDrawTabFlipsTheDrawModeAndShowsItNextTime) {
    const auto& exterior = panel->exterior;
    // The steps below count on starting from 1: Draw3 gives 3, Draw1 gives 1, and Draw1 again
    // gives 3.
    ASSERT_EQ(Settings().DrawNumber, 1);
    TapOn(exterior->button_Draw3);
    Wait(0.3f);
    EXPECT_EQ(Settings().DrawNumber, 3);
    EXPECT_EQ(Page(exterior->drawController), "Draw3");
    TapOn(exterior->button_Draw1);
    Wait(0.3f);
    EXPECT_EQ(Settings().DrawNumber, 1);
    TapOn(exterior->button_Draw1);
    Wait(0.3f);
    EXPECT_EQ(Settings().DrawNumber, 3) << "either half flips";

    TapOn(panel->button_Back);
    Wait(0.6f);
    // A newly opened panel has to take its page from the saved setting; the fixture's panel still
    // points to the closed one.
    auto again = OpenSettings();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Page(again->exterior->drawController), "Draw3");
}

}  // namespace

namespace {

TEST_F(SettingsPanelTest, TurningTheScreenKeepsTheScreenCoveringTheTable) {
    platform::Screen::SetSize(960, 540);
    Wait(0.2f);
    const auto& root = platform::GRoot::Instance();
    // Sizes are compared with the root's, not with 960 and 540, since the interface may be scaled.
    // This check makes sure the turn to landscape has reached the root at all.
    ASSERT_GT(root.Width(), root.Height());
    EXPECT_FLOAT_EQ(panel->Width(), root.Width());
    EXPECT_FLOAT_EQ(panel->Height(), root.Height());
    const auto list = panel->FindContentChild<platform::GObject>("ListView_Setting");
    ASSERT_NE(list, nullptr);
    EXPECT_FLOAT_EQ(list->Width(), root.Width());
    // The list's bottom edge in root coordinates may pass the screen's by at most one unit, which
    // leaves room for rounding.
    EXPECT_LE(list->LocalToGlobal({0, list->Height()}).y, root.Height() + 1);
    // The modules stay in the middle.
    const auto middle = GameStart::CentreOf(*panel->exterior).x;
    EXPECT_NEAR(middle, root.Width() / 2, 2);
    TapOn(panel->visualStyle->lefthanded.button);
    // The same tap in portrait gives "Vertical_Left", so the table has to follow both the turn and
    // the hand.
    EXPECT_EQ(Page(GameStart::Page()->adapterController()), "Horizontal_Left");
}

}  // namespace
