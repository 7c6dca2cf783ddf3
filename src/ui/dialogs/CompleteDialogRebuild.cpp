/*
 * Shows the result of a won hand and starts the next one from its button. InitData stores the
 * figures, OnEnter finds the fields and fills them, and InitTouchListener arms the button. That
 * order matters: RefreshUI reads args, and InitTouchListener needs the button that BindChildren
 * found. Delayed steps go through After, which drops them once their object is gone. OnEnter and
 * OnExit mirror each other in page tracking and in the orientation subscription.
 */
#include "ui/dialogs/CompleteDialogRebuild.h"

#include <cmath>

#include "core/DeviceOrientationChecker.h"
#include "core/res/UIPackageNames.h"
#include "core/tween/GObjectTweenTarget.h"
#include "core/tween/TW.h"
#include "core/utils/FormatUtils.h"
#include "platform/engine/Random.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GTextField.h"
#include "platform/gui/Transition.h"
#include "platform/json/TextFormat.h"
#include "services/ad/AdHandler.h"
#include "services/ad/AdIdentify.h"
#include "services/track/TrackGameCommon.h"

namespace Managers::UI::Dialogs {

using Handlers::AdHandler;
using Handlers::EInterType;
using SDK::AD::AdIdentify;
using SDK::Track::GameTrack::TrackGameCommon;
using ::Utils::DeviceOrientationChecker;
using ::Utils::TW;
using ::Utils::UITool::FormatUtils;

namespace {

const std::string& kEndingPage = TrackGameCommon::ending_page;
const std::string& kMainPage = TrackGameCommon::main_page;

// The three Show helpers accept null, so a field that was not found in the layout is skipped and
// the rest of the result still appears.
void ShowText(platform::GTextField* field, const std::string& text) {
    if (field) field->SetText(text);
}

// Fills the placeholder {0} in the field's own text, so the words around it stay with the layout:
// "Moves {0}" with 120 reads "Moves 120". The new value reaches the display with FlushVars.
void ShowVar(platform::GTextField* field, const std::string& value) {
    if (!field) return;
    field->SetVar("0", value);
    field->FlushVars();
}

void Show(platform::GObject* object, bool visible) {
    if (object) object->SetVisible(visible);
}

// Runs the action after the delay, while the object lives.
void After(const std::shared_ptr<platform::GObject>& object, float delay, std::function<void()> action) {
    // The tween is tied to the object and does nothing but wait.
    auto tween = TW::RunTween(::Utils::GObjectTweenTarget::Of(object), TW::Delay(delay));
    if (!tween) return;
    // The callback holds the object weakly, so a pending delay does not keep it alive. The
    // disposed check is still needed, because others may hold a disposed object.
    tween->OnComplete([weak = std::weak_ptr<platform::GObject>(object), action = std::move(action)] {
        if (auto alive = weak.lock(); alive && !alive->IsDisposed()) action();
    });
}

}  // namespace

// The record is stored in the member because the figures are read in OnEnter and the callback only
// at the tap.
void CompleteDialogRebuild::InitData(const Utils::DialogArgs& dialogArgs) {
    args = ArgsRecord<CompleteDialogArgs>(dialogArgs);
}

void CompleteDialogRebuild::OnInit() {
    SetContentWith(UIPackageNames::Package_Dialog, "CompleteDialog", FixMode::Center);
}

void CompleteDialogRebuild::OnEnter() {
    // Requested at opening, so that the ad has time to load before OnNewGameClick shows the same
    // placement.
    AdHandler::Load(AdIdentify::EndingNewGame);
    BindChildren();
    // Called by hand once, since the subscription below reports only later changes. It needs the
    // controller from BindChildren and also plays the opening transition.
    DeviceOrientationCallback();
    RefreshUI();
    // The ending page is reported as shown before the main page is reported as closed; OnExit does
    // the same pair the other way round.
    TrackGameCommon::LoadPageShow(kEndingPage, kMainPage);
    TrackGameCommon::LoadPageClose(kMainPage, kEndingPage);
    if (auto* checker = DeviceOrientationChecker::Instance)
        orientationChange = checker->OnChangeAdapter.Add(Handler(&CompleteDialogRebuild::DeviceOrientationCallback));
}

void CompleteDialogRebuild::OnExit() {
    // Ends the subscription, so a rotation after leaving does not replay the transition.
    orientationChange.Reset();
    TrackGameCommon::LoadPageClose(kEndingPage, kMainPage);
    TrackGameCommon::LoadPageShow(kMainPage, kEndingPage);
}

void CompleteDialogRebuild::BindChildren() {
    // The layout has one set of figures for portrait and one for landscape. Both are bound and
    // filled, so a rotation only has to switch the controller's page.
    text_ScoreNumber = FindContentChild<platform::GTextField>("ResultInfo.VerticalResultInfo.Text_ScoreNumber");
    text_TimeNumber = FindContentChild<platform::GTextField>("ResultInfo.VerticalResultInfo.Text_TimeNumber");
    text_MoveStepNumber = FindContentChild<platform::GTextField>("ResultInfo.VerticalResultInfo.Text_MoveStepNumber");
    text_Score = FindContentChild<platform::GTextField>("ResultInfo.HorizontalResultInfo.Text_Score");
    text_Time = FindContentChild<platform::GTextField>("ResultInfo.HorizontalResultInfo.Text_Time");
    text_Moves = FindContentChild<platform::GTextField>("ResultInfo.HorizontalResultInfo.Text_Moves");
    scoreNewBest = FindContentChild<platform::GObject>("ResultInfo.ScoreVerticalNewBest");
    timeNewBest = FindContentChild<platform::GObject>("ResultInfo.TimeVerticalNewBest");
    moveNewBest = FindContentChild<platform::GObject>("ResultInfo.MoveVerticalNewBest");
    text_Defeat = FindContentChild<platform::GTextField>("ResultInfo.CompleteDefeat.Text_Defeat");
    button_NewGame = FindContentChild<platform::GObject>("Button_NewGame");
    // A raw pointer that this dialog does not own; it is good only as long as the content pane
    // lives.
    adapterController = contentPane() ? contentPane()->GetController("IsEnoughAdapter") : nullptr;
}

void CompleteDialogRebuild::RefreshUI() {
    const std::string score = platform::Format("{0}", args.Score);
    const std::string time = FormatUtils::ConvertSecondsToTimeFormat(args.Time);
    const std::string moves = platform::Format("{0}", args.MoveSteps);
    ShowText(text_ScoreNumber.get(), score);
    ShowText(text_TimeNumber.get(), time);
    ShowText(text_MoveStepNumber.get(), moves);
    // The vertical fields above show the bare value, while these horizontal ones put it into their
    // own text.
    ShowVar(text_Score.get(), score);
    ShowVar(text_Time.get(), time);
    ShowVar(text_Moves.get(), moves);

    // All badges are hidden first, so none shows before the delay, whatever the layout's initial
    // state. Afterwards each flag decides alone: a hand with only a best time shows only the time
    // badge.
    for (const auto* badge : {&scoreNewBest, &timeNewBest, &moveNewBest}) Show(badge->get(), false);
    // Capturing this is sound because After is bound to the dialog itself and skips the action
    // once the dialog is gone or disposed.
    After(shared_from_this(), NewBestDelay, [this] {
        if (args.IsNewBestScore) Show(scoreNewBest.get(), true);
        if (args.IsNewBestTime) Show(timeNewBest.get(), true);
        if (args.IsNewBestMoveSteps) Show(moveNewBest.get(), true);
    });

    // Decoration, drawn anew at each opening: 80% to 100%, to the hundredth (halves to even).
    const float drawn = platform::Random::Range(80.0f, 100.0f);
    // For example, 87.654 becomes 8765.4, is rounded to 8765 and ends as 87.65. The product is
    // formed in double so that float rounding does not shift it first.
    const float figure = static_cast<float>(std::nearbyint(static_cast<double>(drawn) * 100) / 100);
    range = platform::Format("{0}%", figure);
    ShowVar(text_Defeat.get(), range);
}

// Has to run after OnEnter, which binds the button.
void CompleteDialogRebuild::InitTouchListener() {
    AddButtonClick(button_NewGame, Handler(&CompleteDialogRebuild::OnNewGameClick));
    if (!button_NewGame) return;
    button_NewGame->SetTouchable(false);
    // The button is held weakly here too: a strong pointer in a tween that runs on the button
    // would keep it alive until the delay ends.
    After(button_NewGame, NewGameLockDuration, [button = std::weak_ptr<platform::GObject>(button_NewGame)] {
        if (auto locked = button.lock()) locked->SetTouchable(true);
    });
}

// Selects the layout page and plays the matching entrance, both at opening and at each later
// orientation change. The page names and transition names have to exist in the package under
// exactly these words.
void CompleteDialogRebuild::DeviceOrientationCallback() {
    const bool vertical = DeviceOrientationChecker::IsVertical();
    if (adapterController) adapterController->SetSelectedPage(vertical ? "Vertical" : "Horizontal");
    if (auto* come =
            contentPane() ? contentPane()->GetTransition(vertical ? "Vertical_Come" : "Horizontal_Come") : nullptr)
        come->Play();
}

void CompleteDialogRebuild::OnNewGameClick() {
    TrackGameCommon::LoadButtonClick(TrackGameCommon::button_ending_newgame);
    // The opener's action runs first, while the dialog is still open; the ad follows, and closing
    // comes last.
    if (args.OnNewGameClick) args.OnNewGameClick();
    AdHandler::Show(AdIdentify::EndingNewGame, EInterType::GameStart);
    Close();
}

}  // namespace Managers::UI::Dialogs
