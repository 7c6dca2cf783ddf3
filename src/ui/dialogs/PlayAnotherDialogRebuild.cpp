/*
 * Asks what to do when a hand has no moves left: start again or go back to it. One flag in the
 * stored arguments, IsCondition, turns the same layout into the Journey variant, changing the
 * texts, the tracked button names and the page named on leaving. InitData has to come first,
 * because OnEnter already reads the flag. Both buttons report the tap, run the opener's action and
 * close, and only the new hand brings an ad.
 */
#include "ui/dialogs/PlayAnotherDialogRebuild.h"

#include "core/DeviceOrientationChecker.h"
#include "core/lang/LanguageMgr.h"
#include "core/res/UIPackageNames.h"
#include "journey/JourneyManager.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GButton.h"
#include "platform/gui/GTextField.h"
#include "services/ad/AdHandler.h"
#include "services/ad/AdIdentify.h"
#include "services/track/TrackGameCommon.h"

namespace Managers::UI::Dialogs {

using Handlers::AdHandler;
using Handlers::EInterType;
using Modules::Journey::JourneyManager;
using SDK::AD::AdIdentify;
using SDK::Track::GameTrack::TrackGameCommon;
using ::Utils::DeviceOrientationChecker;

// Kept for the dialog's whole life, since the flag is needed again at the taps and in OnExit.
void PlayAnotherDialogRebuild::InitData(const Utils::DialogArgs& dialogArgs) {
    arg = ArgsRecord<PlayAnotherDialogArgs>(dialogArgs);
}

void PlayAnotherDialogRebuild::OnInit() {
    SetContentWith(UIPackageNames::Package_Dialog, "PlayAnotherDialog", FixMode::Center);
}

void PlayAnotherDialogRebuild::OnEnter() {
    adapterController = contentPane() ? contentPane()->GetController("IsEnoughAdapter") : nullptr;
    // Loaded now so that OnNewGameClick can show it; the dialog of a won hand uses the same
    // placement.
    AdHandler::Load(AdIdentify::EndingNewGame);
    // Only a challenge changes the texts; otherwise the title and the button keep those of the
    // layout.
    if (arg.IsCondition) {
        auto& language = LanguageMgr::Instance();
        if (auto title = FindContentChild<platform::GTextField>("Bg.title"))
            language.SetText(*title, "ConditionTryAgain", true);
        // The text field belongs to the button, so a missing button and a button without a text
        // field both end in null and are skipped.
        auto button = FindContentChild<platform::GButton>("Button_NewGame");
        if (auto buttonTitle = button ? button->GetTextField() : nullptr)
            language.SetText(*buttonTitle, "Replay", true);
    }
    // Picks the layout for the current orientation, as the subscription below reports only
    // changes.
    DeviceOrientationCallback();
    if (auto* checker = DeviceOrientationChecker::Instance)
        orientationChange = checker->OnChangeAdapter.Add(Handler(&PlayAnotherDialogRebuild::DeviceOrientationCallback));
}

void PlayAnotherDialogRebuild::OnExit() {
    orientationChange.Reset();
    // Names the page the player returns to: the Journey's play page for a challenge, else the main
    // page.
    TrackGameCommon::LoadWindowClose(TrackGameCommon::window_main_sorry,
                                     arg.IsCondition ? JourneyManager::journeyPlayUIName : TrackGameCommon::main_page);
}

void PlayAnotherDialogRebuild::InitTouchListener() {
    AddButtonClick("Button_NewGame", Handler(&PlayAnotherDialogRebuild::OnNewGameClick));
    AddButtonClick("Button_GoBack", Handler(&PlayAnotherDialogRebuild::OnGoBackClick));
}

// Only switches the layout page; no transition is played on a rotation.
void PlayAnotherDialogRebuild::DeviceOrientationCallback() {
    if (adapterController)
        adapterController->SetSelectedPage(
            DeviceOrientationChecker::ScreenStatusName(DeviceOrientationChecker::GetScreenStatus()));
}

// The same path serves both variants. What "new game" means, a fresh deal or the challenge again,
// is left to the opener's action, which runs before the ad and before the dialog closes.
void PlayAnotherDialogRebuild::OnNewGameClick() {
    TrackGameCommon::LoadButtonClick(arg.IsCondition ? JourneyManager::journey_sorry_newgame
                                                     : TrackGameCommon::button_sorry_newgame);
    if (arg.OnNewGameClick) arg.OnNewGameClick();
    AdHandler::Show(AdIdentify::EndingNewGame, EInterType::Refresh);
    Close();
}

void PlayAnotherDialogRebuild::OnGoBackClick() {
    TrackGameCommon::LoadButtonClick(arg.IsCondition ? JourneyManager::journey_sorry_goback
                                                     : TrackGameCommon::button_sorry_goback);
    // An action left unset is skipped, and the dialog still closes.
    if (arg.OnGoBackClick) arg.OnGoBackClick();
    Close();
}

}  // namespace Managers::UI::Dialogs
