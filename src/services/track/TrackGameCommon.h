/*
 * Holds the names and ids that tracking events are sent with, and the static methods that send
 * them. A caller picks a page, window or button constant and passes it as a value to the matching
 * Load method, which adds the event name. The constants are plain text and not distinct types, so
 * the compiler does not notice a button id given to a page event. Several texts occur in more than
 * one group, and then the event name alone tells them apart. The spelling of a button id also
 * matters to LoadButtonClick, which looks at its prefix.
 */
#pragma once

#include <optional>
#include <string>

namespace SDK::Track::GameTrack {

// Tracking events of the application's life cycle and of its pages, windows and buttons. The ids are
// read by the analytics peers as spelt here, misspellings included.
class TrackGameCommon {
public:
    // Event names.
    static inline const std::string page_show = "page_show";
    // Sent by LoadPageClose as the event name, with the caller's two values passed on unchanged.
    static inline const std::string page_close = "page_close";
    static inline const std::string window_show = "window_show";
    static inline const std::string window_close = "window_close";
    static inline const std::string button_click = "button_click";
    static inline const std::string Initialization_config_tapcount = "Initialization_config_tapcount";
    static inline const std::string tap_config_tapcount = "tap_config_tapcount";
    // This and the next three names are used twice by their methods: as the event name for
    // analytics and as the name given to SdkTool::PerformanceTrack.
    static inline const std::string app_start = "app_start";
    static inline const std::string system_init = "system_init";
    static inline const std::string sdk_init = "sdk_init";
    static inline const std::string enter_main = "enter_main";

    // Pages.
    static inline const std::string loading_page = "loading_page";
    // Page ids may start with "main_" without gaining a game type, because the prefix test is made
    // for button clicks only.
    static inline const std::string main_page = "main_page";
    static inline const std::string ending_page = "ending_page";
    // The same text as button_main_setting: page_show with it means the page, button_click the
    // button.
    static inline const std::string main_setting = "main_setting";
    // The same text as button_setting_stastiditics, the button's id.
    static inline const std::string setting_statistics = "setting_statistics";
    static inline const std::string setting_howtoplay = "setting_howtoplay";

    // Windows.
    static inline const std::string window_main_game = "main_game";
    // A window id starting with "main_" keeps the caller's value2, as LoadWindowShow and
    // LoadWindowClose do no prefix test.
    static inline const std::string window_main_sorry = "main_sorry";
    // Shares its text with button_statistics_reset, so opening the window and pressing the button
    // differ by event name alone.
    static inline const std::string window_statistics_reset = "statistics_reset";
    static inline const std::string window_main_replay = "main_replay";
    // This id and the next are also button ids, under button_setting_style and
    // button_style_option.
    static inline const std::string window_setting_style = "setting_style";
    static inline const std::string window_style_option = "style_option";

    // Buttons.
    static inline const std::string button_main_setting = "main_setting";
    // The ids that start with "main_" make LoadButtonClick send the game type as the second value,
    // so a value2 passed along with them is lost.
    static inline const std::string button_main_replay = "main_replay";
    static inline const std::string button_main_game = "main_game";
    static inline const std::string button_main_hint = "main_hint";
    static inline const std::string button_main_undo = "main_undo";
    static inline const std::string button_main_auto = "main_auto";
    // The spelling "spik" is in the value too, and correcting it would change the id that is sent.
    static inline const std::string button_main_result_tap_to_spik = "main_result_tap_to_spik";
    static inline const std::string button_main_background = "main_background";
    // Here the constant's name alone is misspelt; the text sent is "setting_statistics".
    static inline const std::string button_setting_stastiditics = "setting_statistics";
    // The "setting_" ids match no game-type prefix, so the caller's value2 is sent as given, or
    // left unset by default.
    static inline const std::string button_setting_draw1 = "setting_draw1";
    static inline const std::string button_setting_draw3 = "setting_draw3";
    static inline const std::string button_setting_sound_effects = "setting_sound_effects";
    static inline const std::string button_setting_shock_effects = "setting_shock_effects";
    static inline const std::string button_setting_tap_to_move = "setting_tap_to_move";
    static inline const std::string button_setting_quick_play = "setting_quick_play";
    // Misspelt in the value as well as in the name, so the two must not be corrected together as a
    // plain rename.
    static inline const std::string button_setting_auto_compelte = "setting_auto_compelte";
    static inline const std::string button_setting_auto_hints = "setting_auto_hints";
    static inline const std::string button_setting_game_over_prompts = "setting_game_over_prompts";
    static inline const std::string button_setting_show_score = "setting_show_score";
    static inline const std::string button_setting_showtime_moves = "setting_showtime_moves";
    static inline const std::string button_setting_show_card_counts = "setting_show_card_counts";
    static inline const std::string button_setting_left_handed = "setting_left_handed";
    static inline const std::string button_setting_skipwinning_animations = "setting_skipwinning_animations";
    static inline const std::string button_setting_howtoplay = "setting_howtoplay";
    static inline const std::string button_setting_term_of_service = "setting_term_of_service";
    static inline const std::string button_setting_privacy_policy = "setting_privacy_policy";
    static inline const std::string button_setting_back = "setting_back";
    // The "game_" ids also have their second value replaced by the game type.
    static inline const std::string button_game_draw1 = "game_draw1";
    static inline const std::string button_game_draw3 = "game_draw3";
    static inline const std::string button_game_draw1_3 = "game_draw1_3";
    static inline const std::string button_game_newgame = "game_newgame";
    static inline const std::string button_game_replay = "game_replay";
    // The value is spelt "game_cancel", unlike the constant's name, so search for the text and not
    // the name when matching events.
    static inline const std::string button_game_canel = "game_cancel";
    // The "sorry_" ids are the last group that carries the game type.
    static inline const std::string button_sorry_goback = "sorry_goback";
    static inline const std::string button_sorry_newgame = "sorry_newgame";
    // Unlike game_newgame and sorry_newgame, this new-game id has no matching prefix and keeps the
    // caller's value2.
    static inline const std::string button_ending_newgame = "ending_newgame";
    static inline const std::string button_reset_cancel = "reset_cancel";
    static inline const std::string button_reset_reset = "reset_reset";
    static inline const std::string button_reset_close = "reset_close";
    static inline const std::string button_statistics_reset = "statistics_reset";
    static inline const std::string button_statistics_draw1 = "statistics_draw1";
    static inline const std::string button_statistics_draw3 = "statistics_draw3";
    static inline const std::string button_statistics_back = "statistics_back";
    static inline const std::string button_howtoplay_skip = "howtoplay_skip";
    static inline const std::string button_howtoplay_back = "howtoplay_back";
    static inline const std::string button_howtoplay_next = "howtoplay_next";
    static inline const std::string button_howtoplay_play = "howtoplay_play";
    // Three replay buttons have separate ids: main_replay and game_replay carry the game type,
    // this one does not.
    static inline const std::string button_replay_replay = "replay_replay";
    // The misspelling is part of the value here, in contrast to game_cancel and reset_cancel.
    static inline const std::string button_replay_cannel = "replay_cannel";
    static inline const std::string button_replay_close = "replay_close";
    static inline const std::string button_setting_style = "setting_style";
    static inline const std::string button_style_normal = "style_normal";
    static inline const std::string button_style_night = "style_night";
    static inline const std::string button_style_eye = "style_eye";
    static inline const std::string button_style_exit = "style_exit";
    static inline const std::string button_style_option_base = "style_option_base";
    static inline const std::string button_style_option_night = "style_option_night";
    static inline const std::string button_style_option_eye = "style_option_eye";
    // Its text is also the beginning of the ids around it, so an event filter on this id needs an
    // exact match, not a prefix match.
    static inline const std::string button_style_option = "style_option";
    static inline const std::string button_style_option_use = "style_option_use";
    static inline const std::string button_style_option_exit = "style_option_exit";

    // The four life-cycle methods send their event with both values unset and then call
    // SdkTool::PerformanceTrack.
    static void AppStart();
    static void SystemInit();
    static void SdkInit();
    static void EnterMain();

    // A page was shown, coming from another page.
    static void LoadPageShow(const std::optional<std::string>& value1, const std::optional<std::string>& value2);
    // A page was closed, going to another page.
    static void LoadPageClose(const std::optional<std::string>& value1, const std::optional<std::string>& value2);
    // A window was shown over a page.
    static void LoadWindowShow(const std::optional<std::string>& value1, const std::optional<std::string>& value2);
    // A window over a page was closed.
    static void LoadWindowClose(const std::optional<std::string>& value1, const std::optional<std::string>& value2);
    // A button was pressed. The buttons of the play page, the new-game dialog and the try-again
    // dialog carry the game type (0 classic, 1 Journey) instead of value2.
    static void LoadButtonClick(const std::optional<std::string>& value1,
                                const std::optional<std::string>& value2 = std::nullopt);
};

}  // namespace SDK::Track::GameTrack
