/*
 * Drives the user interface along a table of ways, each of which taps through to one button and
 * names the exact interface events that the recording bridge must then hold. The ways act through
 * the fixture's helpers, which tap a control and let time run, so that opening and closing
 * sequences get to send their events before the next step. Expected lists are sums of shared
 * pieces: one for getting into a screen, one for leaving it, and the clicks in between. Small
 * factory functions build the rows that follow a common pattern; the others spell out their taps
 * in a lambda.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/CaseName.h"
#include "support/RecordingBridge.h"
#include "ui/dialogs/CompleteDialogRebuild.h"
#include "ui/dialogs/DialogStart.h"
#include "ui/dialogs/NewGameDialogRebuild.h"
#include "ui/dialogs/PlayAnotherDialogRebuild.h"
#include "ui/dialogs/ReplayDialog.h"
#include "ui/dialogs/ResetDialog.h"
#include "ui/dialogs/guide/GuideDialog.h"
#include "ui/dialogs/settings/StatisticsInfoUI.h"
#include "ui/dialogs/settings/module/Setting_Perferences.h"
#include "ui/dialogs/settings/module/Setting_VisualStyle.h"
#include "ui/dialogs/style/StyleConfirmPanel.h"
#include "ui/dialogs/style/StylePanel.h"
#include "ui/pages/PlayPageComs/BackgroundButton.h"
#include "ui/utils/Dialog.h"

namespace {

using Managers::UI::Dialogs::CompleteDialogRebuild;
using Managers::UI::Dialogs::PlayAnotherDialogRebuild;
using Managers::UI::Dialogs::Guide::GuideDialog;
using Managers::UI::Dialogs::Style::StyleConfirmPanel;
using Managers::UI::Dialogs::Style::StylePanel;
using Managers::UI::Pages::PlayPageComs::ToolsArea;
using Lines = std::vector<std::string>;

// Takes the left list by value, so the shared constants stay as they are and a chain of sums
// builds on its own copy. The order of the operands is the order in which the events are expected.
// Lines is an alias of a standard vector, so the operator is found because its users sit in the
// same namespace, not through its arguments.
Lines operator+(Lines first, const Lines& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// Declared ahead because the two types need each other: a way's function takes the fixture by
// reference, and the fixture takes the way as its test parameter.
class DialogTrackingTest;

// A player's way from the play page to a button and through it, and the interface events it sends
// from the first tap on, as the tracking tables of the screens prescribe.
struct ButtonWay {
    // A bare pointer, so the text has to live as long as the table does; the rows pass string
    // literals.
    const char* name;
    // Runs inside the test body on the live fixture. A fatal assertion in it leaves just this
    // function, so the comparison of events still follows and may report a second failure for the
    // same cause.
    std::function<void(DialogTrackingTest&)> drive;
    Lines events;
};
// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter. Without
// it a row would show up in a report as a dump of the struct's bytes.
void PrintTo(const ButtonWay& way, std::ostream* os) { *os << way.name; }

// Joins the dialog helpers with the row under test. The helpers are public, the three inherited
// ones by way of using declarations, because the ways are lambdas outside the class and reach
// everything through a reference to it. GoogleTest builds a new fixture for each row, so nothing
// opened by one way carries over to the next through its members.
class DialogTrackingTest : public DialogStart, public ::testing::WithParamInterface<ButtonWay> {
public:
    using DialogStart::Showing;
    using DialogStart::TapOn;
    using DialogStart::Wait;

    // Takes a pointer to member instead of a button, so a row of the table can name its button
    // before any page exists; the button itself is looked up at the moment of the tap.
    void Tool(std::shared_ptr<platform::GButton> ToolsArea::*button) {
        // The member pointer is applied to the raw pointer from get(), since shared_ptr has no ->*
        // operator. The arrow and the call bind tighter than ->*, so the whole path to the tool
        // area is resolved first.
        TapOn(GameStart::Page()->gamePanelRef()->ToolsArea.get()->*button);
        Wait(0.5f);
    }
    // Taps the control at the dotted path of the open dialog's content, and lets it close.
    template <class T>
    void Control(const char* path) {
        // T has to be the dialog now open, as the lookup goes by type. The assertions below return
        // from this helper alone, which they can do because it returns void; the way that called
        // it goes on.
        auto dialog = Showing<T>();
        ASSERT_NE(dialog, nullptr) << path;
        auto control = dialog->contentPane()->GetChildByPath(path);
        ASSERT_NE(control, nullptr) << path;
        TapOn(control);
        // Twice the usual pause, because the controls tapped this way close their dialog and the
        // closing events have to be recorded before the lists are compared.
        Wait(1.0f);
    }
    // Opens the screen on the first call and hands back the same panel afterwards, so a way may
    // call it at several steps and still send the opening events once. The check is not a fatal
    // one because a fatal assertion cannot stand in a function that returns a value.
    std::shared_ptr<SettingsPanel> Settings() {
        if (!settings) settings = OpenSettings();
        EXPECT_NE(settings, nullptr);
        return settings;
    }
    // The default pause suits a tap that opens something or flips a switch; rows pass 1.0 where
    // the tap closes the guide or several dialogs at once.
    void Tap(const std::shared_ptr<platform::GObject>& control, float wait = 0.5f) {
        TapOn(control);
        Wait(wait);
    }
    void Statistics() {
        // Going through Settings() also fills the settings member, which is why the next line and
        // the rows that call this helper can read it directly.
        Tap(Settings()->exterior->button_Statistics);
        ASSERT_NE(settings->stastisiticsPanel, nullptr);
    }
    // The statistics reset confirmation of draw 1.
    void ResetConfirmation() {
        // Has to come first: it opens the panel whose draw 1 section holds the reset button.
        Statistics();
        Tap(settings->stastisiticsPanel->infoUIDraw1->button_Reset);
    }
    // Leaves the null check to the caller, which is a void lambda and can stop there with a fatal
    // assertion.
    std::shared_ptr<GuideDialog> Guide() {
        Tap(Settings()->information->button_HowToPlay);
        return Showing<GuideDialog>();
    }
    std::shared_ptr<StylePanel> Styles() {
        Tap(Settings()->exterior->button_Style);
        return Showing<StylePanel>();
    }
    // Goes in by the night style's view button, so the events of getting here are those of
    // kPreview, with style_night as the last click.
    std::shared_ptr<StyleConfirmPanel> Preview() {
        Tap(Styles()->button_Night);
        return Showing<StyleConfirmPanel>();
    }

    // Installed while the fixture is being constructed, hence before Start() runs in the test
    // body. Whatever start-up sends is therefore recorded too, and the test has to drop it.
    RecordingBridge& bridge = RecordingBridge::Install();
    // Empty until Settings() is first called; ways that read it directly must have gone through
    // that call before.
    std::shared_ptr<SettingsPanel> settings;
};

using T = DialogTrackingTest;
using P = Managers::UI::Dialogs::Settings::Module::Setting_Perferences;
using V = Managers::UI::Dialogs::Settings::Module::Setting_VisualStyle;
using Managers::UI::Dialogs::NewGameDialogRebuild;
using Managers::UI::Dialogs::ReplayDialog;
using Managers::UI::Dialogs::ResetDialog;

// The way into each screen, with the events of getting there.
const Lines kReplay = {"button_click eb_key1=main_replay eb_key2=0",
                       "window_show eb_key1=main_replay eb_key2=main_page"};
// For a tool bar button eb_key2 is 0, while in a show or close event it names the other screen,
// here the page under the dialog.
const Lines kNewGame = {"button_click eb_key1=main_game eb_key2=0", "window_show eb_key1=main_game eb_key2=main_page"};
// Kept apart from the opening, because the clicks made inside the dialog go between the two.
const Lines kNewGameClosed = {"window_close eb_key1=main_game eb_key2=main_page"};
// A page replaces the one before it, so opening one sends two events: the new page's show, then
// the old page's close. A window lies over its page and sends just its own show, as in kNewGame.
const Lines kSettings = {"button_click eb_key1=main_setting eb_key2=0",
                         "page_show eb_key1=main_setting eb_key2=main_page",
                         "page_close eb_key1=main_page eb_key2=main_setting"};
// The right-hand side is spelled Lines{...} because a bare braced list cannot be an operand of +.
// These constants are initialised in order of appearance, so a sum has to stand below its terms.
const Lines kStatistics = kSettings + Lines{"button_click eb_key1=setting_statistics",
                                            "page_show eb_key1=setting_statistics eb_key2=main_setting",
                                            "page_close eb_key1=main_setting eb_key2=setting_statistics"};
// The confirmation is a window over the statistics page, so that page is named as the other screen
// and sends no close of its own.
const Lines kReset = kStatistics + Lines{"button_click eb_key1=statistics_reset",
                                         "window_show eb_key1=statistics_reset eb_key2=setting_statistics"};
const Lines kResetClosed = {"window_close eb_key1=statistics_reset eb_key2=setting_statistics"};
// Here the button's own click comes last, after both page events; for the statistics page the
// click leads. The order is part of what is tested.
const Lines kGuide = kSettings + Lines{"page_show eb_key1=setting_howtoplay eb_key2=main_setting",
                                       "page_close eb_key1=main_setting eb_key2=setting_howtoplay",
                                       "button_click eb_key1=setting_howtoplay"};
// Leaving the guide sends the close first and then the show of the settings page, the reverse of
// the order on the way in. Leaving the statistics page does the same, while leaving the settings
// screen shows the main page first.
const Lines kGuideClosed = {"page_close eb_key1=setting_howtoplay eb_key2=main_setting",
                            "page_show eb_key1=main_setting eb_key2=setting_howtoplay"};
// The style list counts as a window over the settings screen, so no page_close of main_setting
// belongs here.
const Lines kStyles =
    kSettings + Lines{"button_click eb_key1=setting_style", "window_show eb_key1=setting_style eb_key2=main_setting"};
const Lines kStylesClosed = {"window_close eb_key1=setting_style eb_key2=main_setting"};
// The preview is reported as style_option for each style; which one was chosen can be read from
// the click before it.
const Lines kPreview =
    kStyles + Lines{"button_click eb_key1=style_night", "window_show eb_key1=style_option eb_key2=setting_style"};
const Lines kPreviewClosed = {"window_close eb_key1=style_option eb_key2=setting_style"};

// A settings switch tapped once.
ButtonWay Switch(const char* id, Managers::UI::Dialogs::Settings::Module::SettingSwitch P::*perference,
                 Managers::UI::Dialogs::Settings::Module::SettingSwitch V::*visual) {
    // One text serves as the row's name and as the key expected in the click, so the two cannot
    // drift apart.
    return {id,
            [perference, visual](T& player) {
                auto panel = player.Settings();
                // Each row passes one real member pointer and one nullptr. With &P::soundEffect
                // and nullptr the condition holds and the button comes from perferences; with
                // nullptr and &V::showScore it comes from visualStyle. The test has to come first,
                // since applying a null member pointer is undefined behaviour.
                player.Tap(perference ? ((*panel->perferences).*perference).button
                                      : ((*panel->visualStyle).*visual).button);
            },
            kSettings + Lines{std::string("button_click eb_key1=") + id}};
}

// A dialog opened by a tool bar button, and its control tapped.
template <class Dialog>
ButtonWay ThroughTool(const char* name, std::shared_ptr<platform::GButton> ToolsArea::*tool, const char* control,
                      Lines events) {
    // The lambda copies the two pointers, because it runs long after this function has returned.
    // The text behind control must still exist then, which holds for the literals in the table.
    return {name,
            [tool, control](T& player) {
                player.Tool(tool);
                // The dialog type appears here and not in the arguments, so a row whose tool opens
                // some other dialog fails at the lookup.
                player.Control<Dialog>(control);
            },
            std::move(events)};
}

// A dialog opened without its record, its control tapped once it takes taps.
template <class Dialog>
ButtonWay Opened(const char* name, float settle, const char* control, Lines events) {
    // For dialogs that no button of the page opens directly: the expected list therefore starts
    // without an opening click.
    return {name,
            [settle, control](T& player) {
                Dialog::OpenDialog({});
                // The time differs by dialog: 0.5 s for the one without moves left, 2.5 s for the
                // result, whose New Game button does not take taps in its first 2 s.
                player.Wait(settle);
                player.Control<Dialog>(control);
            },
            std::move(events)};
}

// A style's view button in the list, then the preview's exit.
ButtonWay PreviewLeft(const char* id, std::shared_ptr<platform::GButton> StylePanel::*view) {
    // Ends with the style list still open, so no close of setting_style is expected. The preview's
    // own close comes before the click of its exit button, the other way round from the exit of
    // the list.
    return {
        id,
        [view](T& player) {
            auto styles = player.Styles();
            ASSERT_NE(styles, nullptr);
            // The shared pointer is dereferenced first, because .* works on the object itself.
            player.Tap((*styles).*view);
            auto preview = player.Showing<StyleConfirmPanel>();
            ASSERT_NE(preview, nullptr);
            player.Tap(preview->button_Exit);
        },
        kStyles +
            Lines{std::string("button_click eb_key1=") + id, "window_show eb_key1=style_option eb_key2=setting_style"} +
            kPreviewClosed + Lines{"button_click eb_key1=style_option_exit"}};
}

TEST_P(DialogTrackingTest, EveryButtonSendsItsIdInItsPlaceAmongTheScreensEvents) {
    // A fatal failure inside Start() would otherwise end just that function, and the way would go
    // on to tap a page that never came up.
    ASSERT_NO_FATAL_FAILURE(Start());
    // Has to stand between the start and the drive: earlier it would leave start-up's events in,
    // later it would lose those of the row.
    bridge.calls.clear();
    GetParam().drive(*this);
    // Compares the whole vectors, so an extra event, an absent one or two in swapped order each
    // fail the row.
    EXPECT_EQ(bridge.InterfaceEvents(), GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, DialogTrackingTest,
    ::testing::Values(
        // The play page's tool bar and table.
        ButtonWay{"main_hint",
                  [](T& player) { player.Tool(&ToolsArea::button_Hint); },
                  {"button_click eb_key1=main_hint eb_key2=0"}},
        ButtonWay{"main_undo",
                  [](T& player) {
                      // The hint tap sends its own click, which is why the row expects two events.
                      // The card move that follows gives Undo something to take back and sends no
                      // interface event.
                      player.Tool(&ToolsArea::button_Hint);
                      ASSERT_TRUE(GameStart::FindLegalTap());
                      GameStart::Tap(GameStart::FindLegalTap()->point);
                      player.Wait(0.5f);
                      player.Tool(&ToolsArea::button_Undo);
                  },
                  {"button_click eb_key1=main_hint eb_key2=0", "button_click eb_key1=main_undo eb_key2=0"}},
        ButtonWay{"main_auto",
                  [](T& player) {
                      const auto& button = GameStart::Page()->gamePanelRef()->BtnAutoComplete;
                      ASSERT_NE(button, nullptr);
                      // Set visible by hand, because this way does not play the hand forward
                      // before it taps the button.
                      button->SetVisible(true);
                      player.Tap(button);
                  },
                  {"button_click eb_key1=main_auto eb_key2=0"}},
        ButtonWay{"main_background",
                  [](T& player) { player.Tap(GameStart::Page()->gamePanelRef()->ButtonBackground->MainButton); },
                  {"button_click eb_key1=main_background eb_key2=0"}},
        // The replay confirmation: the button first, then the close.
        ThroughTool<ReplayDialog>("replay_replay", &ToolsArea::button_Replay, "Button_Replay",
                                  kReplay + Lines{"button_click eb_key1=replay_replay",
                                                  "window_close eb_key1=main_replay eb_key2=main_page"}),
        ThroughTool<ReplayDialog>("replay_cannel", &ToolsArea::button_Replay, "Button_Cancel",
                                  kReplay + Lines{"button_click eb_key1=replay_cannel",
                                                  "window_close eb_key1=main_replay eb_key2=main_page"}),
        ThroughTool<ReplayDialog>("replay_close", &ToolsArea::button_Replay, "WindowSmall.Button_Close",
                                  kReplay + Lines{"button_click eb_key1=replay_close",
                                                  "window_close eb_key1=main_replay eb_key2=main_page"}),
        // The new-game dialog: its buttons carry the game type; the close comes with the disposal.
        ThroughTool<NewGameDialogRebuild>("game_newgame", &ToolsArea::button_Game, "Button_NewGame",
                                          kNewGame + Lines{"button_click eb_key1=game_newgame eb_key2=0"} +
                                              kNewGameClosed),
        ThroughTool<NewGameDialogRebuild>("game_replay", &ToolsArea::button_Game, "Button_Replay",
                                          kNewGame + Lines{"button_click eb_key1=game_replay eb_key2=0"} +
                                              kNewGameClosed),
        ThroughTool<NewGameDialogRebuild>("game_cancel", &ToolsArea::button_Game, "Button_Cancel",
                                          kNewGame + Lines{"button_click eb_key1=game_cancel eb_key2=0"} +
                                              kNewGameClosed),
        ButtonWay{"game_cancel_by_the_background",
                  [](T& player) {
                      player.Tool(&ToolsArea::button_Game);
                      auto dialog = player.Showing<NewGameDialogRebuild>();
                      ASSERT_NE(dialog, nullptr);
                      // A corner: the dialog's buttons stand over the background's middle.
                      auto background = dialog->contentPane()->GetChildByPath("Button_Background");
                      ASSERT_NE(background, nullptr);
                      // The point lies 4 units in from the background's own corner and is
                      // converted to global coordinates, because this helper takes a point and not
                      // a control. The key expected is the same as for the Cancel button.
                      GameStart::Tap(background->LocalToGlobal({4, 4}));
                      player.Wait(1.0f);
                  },
                  kNewGame + Lines{"button_click eb_key1=game_cancel eb_key2=0"} + kNewGameClosed},
        ButtonWay{"game_draw3_then_game_draw1",
                  [](T& player) {
                      player.Tool(&ToolsArea::button_Game);
                      auto dialog = player.Showing<NewGameDialogRebuild>();
                      ASSERT_NE(dialog, nullptr);
                      // Both taps fall into one opening of the dialog, and each is reported under
                      // the button that was tapped.
                      player.Tap(dialog->contentPane()->GetChildByPath("TabDrawCard.Button_Draw3"));
                      player.Tap(dialog->contentPane()->GetChildByPath("TabDrawCard.Button_Draw1"));
                      player.Control<NewGameDialogRebuild>("Button_Cancel");
                  },
                  kNewGame +
                      Lines{"button_click eb_key1=game_draw3 eb_key2=0", "button_click eb_key1=game_draw1 eb_key2=0",
                            "button_click eb_key1=game_cancel eb_key2=0"} +
                      kNewGameClosed},
        // The no-more-moves dialog of a classic hand and the result of a won one.
        Opened<PlayAnotherDialogRebuild>("sorry_newgame", 0.5f, "Button_NewGame",
                                         Lines{"button_click eb_key1=sorry_newgame eb_key2=0",
                                               "window_close eb_key1=main_sorry eb_key2=main_page"}),
        Opened<PlayAnotherDialogRebuild>("sorry_goback", 0.5f, "Button_GoBack",
                                         Lines{"button_click eb_key1=sorry_goback eb_key2=0",
                                               "window_close eb_key1=main_sorry eb_key2=main_page"}),
        Opened<CompleteDialogRebuild>(
            "ending_newgame", 2.5f, "Button_NewGame",
            Lines{"page_show eb_key1=ending_page eb_key2=main_page", "page_close eb_key1=main_page eb_key2=ending_page",
                  "button_click eb_key1=ending_newgame", "page_close eb_key1=ending_page eb_key2=main_page",
                  "page_show eb_key1=main_page eb_key2=ending_page"}),
        // The settings screen.
        ButtonWay{
            "setting_back", [](T& player) { player.Tap(player.Settings()->button_Back); },
            kSettings + Lines{"button_click eb_key1=setting_back", "page_show eb_key1=main_page eb_key2=main_setting",
                              "page_close eb_key1=main_setting eb_key2=main_page"}},
        ButtonWay{"setting_draw3_then_setting_draw1",
                  [](T& player) {
                      player.Tap(player.Settings()->exterior->button_Draw3);
                      // Reads the member that the call above has filled; no second opening takes
                      // place.
                      player.Tap(player.settings->exterior->button_Draw1);
                  },
                  kSettings + Lines{"button_click eb_key1=setting_draw3", "button_click eb_key1=setting_draw1"}},
        Switch("setting_sound_effects", &P::soundEffect, nullptr),
        Switch("setting_shock_effects", &P::shockEffect, nullptr),
        Switch("setting_tap_to_move", &P::tapToMove, nullptr), Switch("setting_quick_play", &P::quickPlay, nullptr),
        Switch("setting_auto_compelte", &P::autoComplete, nullptr),
        Switch("setting_auto_hints", &P::autoHints, nullptr),
        Switch("setting_game_over_prompts", &P::gameOverPrompts, nullptr),
        Switch("setting_show_score", nullptr, &V::showScore), Switch("setting_showtime_moves", nullptr, &V::showTime),
        Switch("setting_show_card_counts", nullptr, &V::showCardCounts),
        Switch("setting_left_handed", nullptr, &V::lefthanded),
        Switch("setting_skipwinning_animations", nullptr, &V::skipWinning),
        ButtonWay{"setting_term_of_service",
                  [](T& player) { player.Tap(player.Settings()->information->button_TermofService); },
                  kSettings + Lines{"button_click eb_key1=setting_term_of_service"}},
        ButtonWay{"setting_privacy_policy",
                  [](T& player) { player.Tap(player.Settings()->information->button_PrivacyPolicy); },
                  kSettings + Lines{"button_click eb_key1=setting_privacy_policy"}},
        // The statistics page and its reset confirmation, which closes before it tracks its button.
        ButtonWay{
            "statistics_draw3_then_statistics_draw1",
            [](T& player) {
                player.Statistics();
                // Statistics() returns nothing, so the panel is reached through the settings
                // member it has filled.
                player.Tap(player.settings->stastisiticsPanel->button_Draw3);
                player.Tap(player.settings->stastisiticsPanel->button_Draw1);
            },
            kStatistics + Lines{"button_click eb_key1=statistics_draw3", "button_click eb_key1=statistics_draw1"}},
        ButtonWay{"statistics_back",
                  [](T& player) {
                      player.Statistics();
                      player.Tap(player.settings->stastisiticsPanel->button_Back);
                  },
                  kStatistics + Lines{"button_click eb_key1=statistics_back",
                                      "page_close eb_key1=setting_statistics eb_key2=main_setting",
                                      "page_show eb_key1=main_setting eb_key2=setting_statistics"}},
        ButtonWay{"reset_reset",
                  [](T& player) { player.ResetConfirmation(), player.Control<ResetDialog>("Button_Reset"); },
                  kReset + kResetClosed + Lines{"button_click eb_key1=reset_reset"}},
        ButtonWay{"reset_cancel",
                  [](T& player) { player.ResetConfirmation(), player.Control<ResetDialog>("Button_Cancel"); },
                  kReset + kResetClosed + Lines{"button_click eb_key1=reset_cancel"}},
        ButtonWay{
            "reset_close",
            [](T& player) { player.ResetConfirmation(), player.Control<ResetDialog>("WindowSmall.Button_Close"); },
            kReset + kResetClosed + Lines{"button_click eb_key1=reset_close"}},
        // The how-to-play guide.
        ButtonWay{"howtoplay_next_back_skip",
                  [](T& player) {
                      auto guide = player.Guide();
                      ASSERT_NE(guide, nullptr);
                      player.Tap(guide->button_Next);
                      // Next was tapped first, so the guide is past its opening step when Back is
                      // tried.
                      player.Tap(guide->button_Back);
                      player.Tap(guide->button_Skip, 1.0f);
                  },
                  kGuide +
                      Lines{"button_click eb_key1=howtoplay_next", "button_click eb_key1=howtoplay_back",
                            "button_click eb_key1=howtoplay_skip"} +
                      kGuideClosed},
        ButtonWay{"howtoplay_play",
                  [](T& player) {
                      auto guide = player.Guide();
                      ASSERT_NE(guide, nullptr);
                      // Runs for step 1 to 6, which makes six taps before Play. The expected list
                      // repeats the click with Lines(6, ...), so the loop's bound and that count
                      // have to change together.
                      for (int step = 1; step < 7; ++step) player.Tap(guide->button_Next);
                      player.Tap(guide->button_Play, 1.0f);
                  },
                  kGuide + Lines(6, "button_click eb_key1=howtoplay_next") +
                      Lines{"button_click eb_key1=howtoplay_play"} + kGuideClosed},
        // The style list and its preview.
        ButtonWay{"style_option_base_night_eye_then_style_exit",
                  [](T& player) {
                      auto styles = player.Styles();
                      ASSERT_NE(styles, nullptr);
                      // These three com_ controls report style_option_ keys and open no preview,
                      // so no window_show is expected. The button_ members beside them are the
                      // ones that lead to it.
                      player.Tap(styles->com_Normal);
                      player.Tap(styles->com_Night);
                      player.Tap(styles->com_Eye);
                      player.Tap(styles->button_Exit);
                  },
                  kStyles +
                      Lines{"button_click eb_key1=style_option_base", "button_click eb_key1=style_option_night",
                            "button_click eb_key1=style_option_eye", "button_click eb_key1=style_exit"} +
                      kStylesClosed},
        PreviewLeft("style_normal", &StylePanel::button_Normal), PreviewLeft("style_eye", &StylePanel::button_Eye),
        ButtonWay{"style_night_then_style_option_use",
                  [](T& player) {
                      auto preview = player.Preview();
                      ASSERT_NE(preview, nullptr);
                      // The click is recorded in the middle: after the preview and the style list
                      // have closed, but before the change back to the main page.
                      player.Tap(preview->button_Use, 1.0f);
                  },
                  // Use closes every dialog, the settings screen among them.
                  kPreview + kPreviewClosed + kStylesClosed +
                      Lines{"button_click eb_key1=style_option_use", "page_show eb_key1=main_page eb_key2=main_setting",
                            "page_close eb_key1=main_setting eb_key2=main_page"}}),
    CaseName());

}  // namespace
