/*
 * Asks whether to restart the hand and passes a yes to the action the opener gave in ReplayArgs.
 * Opening requests an ad that the Replay button shows after calling that action. The three buttons
 * each report their click and then close; the resume of the game sits in OnExit, so none of them
 * has to do it.
 */
#include "ui/dialogs/ReplayDialog.h"

#include "core/res/UIPackageNames.h"
#include "game/control/ClassicGame.h"
#include "services/ad/AdHandler.h"
#include "services/ad/AdIdentify.h"
#include "services/track/TrackGameCommon.h"

namespace Managers::UI::Dialogs {

using Handlers::AdHandler;
using Handlers::EInterType;
using SDK::AD::AdIdentify;
using SDK::Track::GameTrack::TrackGameCommon;

namespace {

const std::string& kWindow = TrackGameCommon::window_main_replay;
const std::string& kPage = TrackGameCommon::main_page;

}  // namespace

// Until this runs, args holds the default record with an empty action, which OnReplayClick tests
// before calling.
void ReplayDialog::InitData(const Utils::DialogArgs& dialogArgs) { args = ArgsRecord<ReplayArgs>(dialogArgs); }

void ReplayDialog::OnInit() { SetContentWith(UIPackageNames::Package_Dialog, "ReplayDialog", FixMode::Center); }

void ReplayDialog::OnEnter() {
    AdHandler::Load(AdIdentify::Refresh);
    TrackGameCommon::LoadWindowShow(kWindow, kPage);
}

void ReplayDialog::OnExit() {
    if (auto* game = ClassicGame::Running()) game->ResumeGame();
    TrackGameCommon::LoadWindowClose(kWindow, kPage);
}

void ReplayDialog::InitTouchListener() {
    AddButtonClick("Button_Replay", Handler(&ReplayDialog::OnReplayClick));
    AddButtonClick("Button_Cancel", Handler(&ReplayDialog::OnCancelClick));
    AddButtonClick("WindowSmall.Button_Close", Handler(&ReplayDialog::OnCloseClick));
}

void ReplayDialog::OnReplayClick() {
    TrackGameCommon::LoadButtonClick(TrackGameCommon::button_replay_replay);
    // Called before Close, so the opener's action comes ahead of the resume in OnExit.
    if (args.OnReplayClick) args.OnReplayClick();
    AdHandler::Show(AdIdentify::Refresh, EInterType::Refresh);
    Close();
}

void ReplayDialog::OnCancelClick() {
    TrackGameCommon::LoadButtonClick(TrackGameCommon::button_replay_cannel);
    Close();
}

void ReplayDialog::OnCloseClick() {
    TrackGameCommon::LoadButtonClick(TrackGameCommon::button_replay_close);
    Close();
}

}  // namespace Managers::UI::Dialogs
