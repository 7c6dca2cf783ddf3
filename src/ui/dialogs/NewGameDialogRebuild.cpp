/*
 * Offers a new deal, a replay or a return to the hand, and lets the player switch between drawing
 * one and three cards. Each of the three choices reports its button, runs the opener's action and
 * closes; the two that start a hand also show an ad in between. The draw switch changes the saved
 * setting at once and leaves the dialog open. Closing is animated here in timed steps that end in
 * Dispose, so the object outlives the call to Close by a moment.
 */
#include "ui/dialogs/NewGameDialogRebuild.h"

#include "core/DeviceOrientationChecker.h"
#include "core/data/SettingDataManger.h"
#include "core/res/UIPackageNames.h"
#include "core/tween/GObjectTweenTarget.h"
#include "core/tween/TW.h"
#include "game/control/ClassicGame.h"
#include "platform/gui/Controller.h"
#include "platform/gui/Transition.h"
#include "platform/gui/UITween.h"
#include "services/ad/AdHandler.h"
#include "services/ad/AdIdentify.h"
#include "services/track/TrackGameCommon.h"
#include "view/GameView.h"

namespace Managers::UI::Dialogs {

using Handlers::AdHandler;
using Handlers::EInterType;
using SDK::AD::AdIdentify;
using SDK::Track::GameTrack::TrackGameCommon;
using ::Utils::DeviceOrientationChecker;

namespace {

// The window name under which OnExit reports the closing.
const std::string& kWindow = TrackGameCommon::window_main_game;

// The page under the dialog as the table view names it.
std::string PageName() {
    // Three things can be missing: a running game, its view, or a view of the GameView class. In
    // each case the name falls back to the main page.
    const auto* game = ClassicGame::Running();
    const auto* view = game ? dynamic_cast<const ::GameView*>(game->GameView()) : nullptr;
    return view ? view->GetPageName() : "main_page";
}

// Does nothing when the owner is null or has no transition of that name.
void Play(platform::GComponent* owner, const char* transition) {
    if (auto* found = owner ? owner->GetTransition(transition) : nullptr) found->Play();
}

}  // namespace

void NewGameDialogRebuild::InitData(const Utils::DialogArgs& dialogArgs) { args = ArgsRecord<NewGameArgs>(dialogArgs); }

void NewGameDialogRebuild::OnInit() { SetContentWith(UIPackageNames::Package_Dialog, "NewGameDialog", FixMode::Full); }

void NewGameDialogRebuild::OnEnter() {
    // Two placements are loaded because New Game and Replay each show their own.
    AdHandler::Load(AdIdentify::NewGame);
    AdHandler::Load(AdIdentify::Refresh);
    tabDrawCard = FindContentChild<platform::GComponent>("TabDrawCard");
    drawController = tabDrawCard ? tabDrawCard->GetController("Draw") : nullptr;
    adapterController = contentPane() ? contentPane()->GetController("IsEnoughAdapter") : nullptr;
    Play(contentPane().get(), "come");
    const auto* settings = SettingDataManger::Instance().GlobalSaveData;
    // Reads as: no settings, or a draw number of 1, selects Draw1; any other number selects Draw3.
    // The page is set directly, so the switch opens in the right place without its transition.
    if (drawController) drawController->SetSelectedPage(!settings || settings->DrawNumber == 1 ? "Draw1" : "Draw3");
    // Sets the layout for the present orientation; the subscription below covers only the changes
    // after it.
    DeviceOrientationCallback();
    if (auto* checker = DeviceOrientationChecker::Instance)
        orientationChange = checker->OnChangeAdapter.Add(Handler(&NewGameDialogRebuild::DeviceOrientationCallback));
}

void NewGameDialogRebuild::OnExit() {
    // The page name is looked up at closing time, so it names the page the player returns to.
    TrackGameCommon::LoadWindowClose(kWindow, PageName());
    orientationChange.Reset();
}

void NewGameDialogRebuild::InitTouchListener() {
    AddButtonClick("Button_NewGame", Handler(&NewGameDialogRebuild::OnNewGameClick));
    AddButtonClick("Button_Replay", Handler(&NewGameDialogRebuild::OnReplayClick));
    AddButtonClick("Button_Cancel", Handler(&NewGameDialogRebuild::OnCancelClick));
    // A tap beside the dialog is the same as Cancel, tracking included.
    AddButtonClick("Button_Background", Handler(&NewGameDialogRebuild::OnCancelClick));
    // Both halves of the switch share one handler, which does not learn which half was tapped; it
    // flips the current setting.
    AddButtonClick("TabDrawCard.Button_Draw1", Handler(&NewGameDialogRebuild::OnDrawSwitchClick));
    AddButtonClick("TabDrawCard.Button_Draw3", Handler(&NewGameDialogRebuild::OnDrawSwitchClick));
}

// Replaces the base step with a timed close: the "out" transition starts, 0.2 s pass, a fade of
// 0.2 s follows and then the dialog is disposed, about 0.4 s in all. Without content, or without a
// tween to wait on, the base step finishes the closing, so the dialog does not stay open.
void NewGameDialogRebuild::OnCloseAnimationFinish() {
    const auto content = contentPane();
    if (!content) {
        Utils::Dialog::OnCloseAnimationFinish();
        return;
    }
    Play(content.get(), "out");
    auto delay = ::Utils::TW::RunTween(::Utils::GObjectTweenTarget::Of(content), ::Utils::TW::Delay(0.2f));
    if (!delay) {
        Utils::Dialog::OnCloseAnimationFinish();
        return;
    }
    // Both callbacks hold the dialog weakly and check it again, because something else may dispose
    // it while the delay or the fade is running.
    delay->OnComplete([weak = weak_from_this()] {
        auto self = std::static_pointer_cast<NewGameDialogRebuild>(weak.lock());
        if (!self || self->IsDisposed()) return;
        self->TweenFade(0, 0.2f)->OnComplete([weak] {
            if (auto dialog = weak.lock(); dialog && !dialog->IsDisposed()) dialog->Dispose();
        });
    });
}

// The name of the screen status is used as the page name, so the controller needs a page for each
// name ScreenStatusName can give.
void NewGameDialogRebuild::DeviceOrientationCallback() {
    if (adapterController)
        adapterController->SetSelectedPage(
            DeviceOrientationChecker::ScreenStatusName(DeviceOrientationChecker::GetScreenStatus()));
}

void NewGameDialogRebuild::OnNewGameClick() {
    TrackGameCommon::LoadButtonClick(TrackGameCommon::button_game_newgame);
    // The opener's action comes before the ad and before Close, so it runs while the dialog is
    // still up.
    if (args.OnNewGameClick) args.OnNewGameClick();
    AdHandler::Show(AdIdentify::NewGame, EInterType::Refresh);
    Close();
}

void NewGameDialogRebuild::OnReplayClick() {
    TrackGameCommon::LoadButtonClick(TrackGameCommon::button_game_replay);
    // Replay runs the action called OnResumeClick; going back to the hand is OnCancelClick.
    if (args.OnResumeClick) args.OnResumeClick();
    AdHandler::Show(AdIdentify::Refresh, EInterType::Refresh);
    Close();
}

// Going back to the hand shows no ad.
void NewGameDialogRebuild::OnCancelClick() {
    TrackGameCommon::LoadButtonClick(TrackGameCommon::button_game_canel);
    if (args.OnCancelClick) args.OnCancelClick();
    Close();
}

void NewGameDialogRebuild::OnDrawSwitchClick() {
    auto& settings = SettingDataManger::Instance();
    // Without save data there is nothing to switch, and the display stays at the Draw1 that
    // OnEnter chose.
    if (!settings.GlobalSaveData) return;
    // Read before the setting is written, since the transition and the tracked button both depend
    // on the old value. From 1, "come" plays, 3 is stored and the draw-3 button is reported; from
    // any other value, "back" plays, 1 is stored and the draw-1 button is reported.
    const bool wasOne = settings.DrawNum() == 1;
    Play(tabDrawCard.get(), wasOne ? "come" : "back");
    settings.DrawNum(wasOne ? 3 : 1);
    TrackGameCommon::LoadButtonClick(wasOne ? TrackGameCommon::button_game_draw3 : TrackGameCommon::button_game_draw1);
}

}  // namespace Managers::UI::Dialogs
