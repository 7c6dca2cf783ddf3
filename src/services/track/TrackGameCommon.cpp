/*
 * Sends the life-cycle, page, window and button events declared in the header. Each public method
 * picks the event name and passes the caller's values through the local Track helper to
 * MobileAnalytics; the life-cycle methods send no values and also call SdkTool. LoadButtonClick is
 * the exception, as it may replace the second value with the game type asked from TrackQueries.
 */
#include "services/track/TrackGameCommon.h"

#include "services/analytics/MobileAnalytics.h"
#include "services/track/SdkTool.h"
#include "services/track/TrackQueries.h"

namespace SDK::Track::GameTrack {

namespace {

using MobileApp::Analytics::MobileAnalytics;

void Track(const std::string& name, const std::optional<std::string>& value1 = std::nullopt,
           const std::optional<std::string>& value2 = std::nullopt) {
    MobileAnalytics::Track512Commit(name, value1, value2);
}

// The test is on the id's prefix: "main_undo" and "game_replay" match, "setting_back" and
// "ending_newgame" do not. A new button id with one of these prefixes therefore gets the game type
// as well.
bool CarriesGameType(const std::string& id) {
    return id.starts_with("main_") || id.starts_with("game_") || id.starts_with("sorry_");
}

}  // namespace

void TrackGameCommon::AppStart() {
    Track(app_start);
    SdkTool::PerformanceTrack(app_start, true);
}

void TrackGameCommon::SystemInit() {
    Track(system_init);
    SdkTool::PerformanceTrack(system_init, true);
}

void TrackGameCommon::SdkInit() {
    Track(sdk_init);
    SdkTool::PerformanceTrack(sdk_init, true);
}

void TrackGameCommon::EnterMain() {
    Track(enter_main);
    // Passes false, where the three start-up events above pass true.
    SdkTool::PerformanceTrack(enter_main, false);
}

void TrackGameCommon::LoadPageShow(const std::optional<std::string>& value1, const std::optional<std::string>& value2) {
    Track(page_show, value1, value2);
}

void TrackGameCommon::LoadPageClose(const std::optional<std::string>& value1,
                                    const std::optional<std::string>& value2) {
    Track(page_close, value1, value2);
}

void TrackGameCommon::LoadWindowShow(const std::optional<std::string>& value1,
                                     const std::optional<std::string>& value2) {
    Track(window_show, value1, value2);
}

void TrackGameCommon::LoadWindowClose(const std::optional<std::string>& value1,
                                      const std::optional<std::string>& value2) {
    Track(window_close, value1, value2);
}

void TrackGameCommon::LoadButtonClick(const std::optional<std::string>& value1,
                                      const std::optional<std::string>& value2) {
    // For a matching id the caller's value2 is dropped. The game type is asked at the moment of
    // the click, and an unset query gives "0".
    if (value1 && CarriesGameType(*value1)) {
        Track(button_click, value1, std::to_string(TrackQueries::Ask(TrackQueries::Instance().CurrentGameType)));
    } else {
        Track(button_click, value1, value2);
    }
}

}  // namespace SDK::Track::GameTrack
