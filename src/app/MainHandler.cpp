/*
 * Enters the UI page first, then notifies tracking of the entry.
 */
#include "app/MainHandler.h"

#include "services/track/TrackGameCommon.h"
#include "ui/UIManager.h"

void MainHandler::StartGame() {
    Managers::UI::UIManager::EnterPage();
    SDK::Track::GameTrack::TrackGameCommon::EnterMain();
}
