/*
 * Runs the play page: it finds the panels and the table view, hands them to the running
 * ClassicGame, and turns taps, settings changes, screen turns and won or lost hands into calls on
 * the game, LevelManager, JourneyManager and the dialogs. OnCreate builds and wires the page,
 * OnOpen starts the hand, OnClose ends the subscriptions. To change the hand, a handler first sets
 * the mode or level in LevelManager, then calls StartGame, which takes its parameters from there.
 * Page names for tracking follow the current mode, so their place around a mode change matters.
 */
#include "ui/pages/PlayPage.h"

#include <any>

#include "core/DeviceOrientationChecker.h"
#include "core/base/BaseMaster.h"
#include "core/data/SettingDataManger.h"
#include "core/lang/LanguageMgr.h"
#include "game/control/ClassicGame.h"
#include "game/control/LevelManager.h"
#include "journey/JourneyManager.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GRoot.h"
#include "platform/json/TextFormat.h"
#include "services/ab/GameAbManager.h"
#include "services/ad/AdHandler.h"
#include "services/ad/AdIdentify.h"
#include "services/track/TrackGameAB.h"
#include "services/track/TrackGameCommon.h"
#include "ui/dialogs/CompleteDialogRebuild.h"
#include "ui/dialogs/ConditionCompleteDialog.h"
#include "ui/dialogs/NewGameDialogRebuild.h"
#include "ui/dialogs/PlayAnotherDialogRebuild.h"
#include "ui/dialogs/ReplayDialog.h"
#include "ui/dialogs/debug/TestDialog.h"
#include "ui/dialogs/settings/SettingsPanel.h"
#include "ui/journey/JourneyActivityTipUI.h"
#include "ui/journey/JourneyMainUI.h"
#include "ui/pages/PlayPageComs/BackgroundButton.h"
#include "ui/pages/PlayPageComs/ConditionArea.h"
#include "ui/pages/PlayPageComs/GuideArea.h"
#include "ui/pages/PlayPageComs/ScoreInfoArea.h"
#include "ui/pages/PlayPageComs/ToolsArea.h"
#include "view/GameView.h"

namespace Managers::UI::Pages {

using Handlers::AdHandler;
using Handlers::EInterType;
using Managers::UI::Dialogs::Style::StyleMode;
using Modules::Journey::JourneyManager;
using SDK::AD::AdIdentify;
using SDK::Track::CoreExts::EGameEndSource;
using SDK::Track::CoreExts::EGameStartSource;
using SDK::Track::GameTrack::TrackGameAB;
using SDK::Track::GameTrack::TrackGameCommon;
using ::Utils::DeviceOrientationChecker;
namespace Coms = PlayPageComs;
namespace Dialogs = Managers::UI::Dialogs;

namespace {

// References rather than copies: binding one does not read the string, so it does not matter
// whether the TrackGameCommon constants have been initialised before this file's.
const std::string& kMainPage = TrackGameCommon::main_page;
const std::string& kLoadingPage = TrackGameCommon::loading_page;
const std::string& kMainSetting = TrackGameCommon::main_setting;

// The score panel's distance below the banner in portrait, and its height in the landscape strip.
constexpr float kScoreTopInPortrait = 132;
// Used as the offset from the bottom of the root: with a root height of 1080 the panel's top goes
// to 970.
constexpr float kScoreHeightInLandscape = 110;

// The settings as the page reads them; the defaults while no settings record is bound (a page
// built without the application around it).
const GlobalSaveData& Settings() {
    // Built once and never changed, so the returned reference stays valid. The bound record is
    // looked up on each call, so a record bound later is picked up without telling the page.
    static const GlobalSaveData defaults;
    const GlobalSaveData* bound = SettingDataManger::Instance().GlobalSaveData;
    return bound ? *bound : defaults;
}

bool InJourney() { return LevelManager::Instance().GetGameMode() == EGameMode::Journey; }

// Wraps a dialog's argument record in std::any. The dialog gets it back only by asking for exactly
// the type T, so the record passed here must be the one that dialog expects.
template <class T>
Managers::UI::Utils::DialogArgs Args(T record) {
    return {std::any(std::move(record))};
}

}  // namespace

PlayPage::PlayPage() = default;

PlayPage::~PlayPage() = default;

// Can be null when no game runs, so callers test it each time instead of keeping the pointer.
ClassicGame* PlayPage::Game() { return ClassicGame::Running(); }

// Makes a callback for buttons and dialogs that may outlive the page. It holds the page weakly, so
// it neither keeps it alive nor calls into it once it is gone or disposed. It needs a shared_ptr
// to own the page already, so it cannot be used in the constructor.
std::function<void()> PlayPage::Action(void (PlayPage::*handler)()) {
    return [weak = std::weak_ptr<PlayPage>(std::static_pointer_cast<PlayPage>(shared_from_this())), handler] {
        if (auto self = weak.lock(); self && !self->IsDisposed()) (self.get()->*handler)();
    };
}

// The order matters: BuildGameView creates gamePanel, which the following steps use without a null
// test, and RegisterEvents needs the bindings made first. The bindings capture a plain this,
// unlike Action, so OnClose has to take them off the buses.
void PlayPage::OnCreate() {
    sysEventBinding = std::make_unique<EventBinding<SysEvent>>([this](SysEvent e) { OnSysEvent(e); });
    settingEventsBinding = std::make_unique<EventBinding<SettingEvent>>([this](SettingEvent e) { OnSettingEvents(e); });
    gameEventBinding = std::make_unique<EventBinding<GameEvent>>([this](GameEvent e) { OnGameEvents(e); });
    BuildGameView();
    RegisterUIEvents();
    RegisterEvents();
    InitUI();
    LanguageMgr::Instance().AddObserver(std::static_pointer_cast<platform::GComponent>(shared_from_this()), false);
    TrackGameAB::LoadJumpLicensingMode(1);
}

void PlayPage::BuildGameView() {
    if (auto testButton = FindChild<platform::GObject>("Button_TestDialog")) {
        testButton->SetVisible(BaseMaster::IsDebug);
        // Outside debug the button is hidden and also gets no handler.
        if (BaseMaster::IsDebug) testButton->OnClick().Add([] { ::Utils::DebugTool::TestDialog::OpenDialog(); });
    }

    // The hub is created even when children are not found; those members are then null. This is
    // why later code tests the members of gamePanel but not gamePanel itself.
    gamePanel = std::make_shared<Coms::GamePanelHub>(
        FindChild<Coms::BackgroundButton>("ButtonWindowChange"), FindChild<Coms::ConditionArea>("ConditionArea"),
        FindChild<Coms::GuideArea>("GuideTapMoveTip"), FindChild<Coms::ScoreInfoArea>("ScoreInfoArea"),
        FindChild<Coms::ToolsArea>("ToolsArea"), FindChild<platform::GObject>("GameLogo"),
        FindChild<platform::GComponent>("btnAutoComplete"));

    gameView = FindChild<::GameView>("GamePanel");
    if (gameView) {
        gameView->InitUI();
        gameView->InitUserInput();
    }

    controller = GetController("IsEnoughAdapter");
    bannerTarget = FindChild<platform::GObject>("BannerTarget");
}

void PlayPage::RegisterUIEvents() {
    // Skips a control that is missing, so one absent button does not stop the others from being
    // wired.
    const auto hook = [](const std::shared_ptr<platform::GObject>& control, std::function<void()> handler) {
        if (control) control->OnClick().Add(std::move(handler));
    };
    if (gamePanel->ButtonBackground)
        hook(gamePanel->ButtonBackground->MainButton, Action(&PlayPage::OnBackgroundButtonClick));
    if (const auto& tools = gamePanel->ToolsArea) {
        hook(tools->button_Settings, Action(&PlayPage::OnSettingsClick));
        hook(tools->button_Replay, Action(&PlayPage::OnReplayClick));
        hook(tools->button_Journey, Action(&PlayPage::OnJourneyClick));
        hook(tools->button_Game, Action(&PlayPage::OnGameClick));
        hook(tools->button_Hint, Action(&PlayPage::OnHintClick));
        hook(tools->button_Undo, Action(&PlayPage::OnUndoClick));
    }
    hook(gamePanel->BtnAutoComplete, Action(&PlayPage::OnAutoCompleteClick));
    OnClick().Add(Action(&PlayPage::PageButtonClick));
}

// The buses report only changes from here on, so the current settings and orientation are applied
// once by calling the same handlers directly. Game events are left for OnOpen.
void PlayPage::RegisterEvents() {
    EventBus<SysEvent>::Register(*sysEventBinding);
    EventBus<SettingEvent>::Register(*settingEventsBinding);
    CardCountSetChanged();
    ScorePanelStyleSetChanged();
    DeviceOrientationCallback();
    CardStyleSetChanged();
}

// Puts the panels in a neutral state before a hand exists: no tip, no banner, no auto-complete
// button, and zeros in the score panel. Starting the hand fills in the real values.
void PlayPage::InitUI() {
    HideGuideTip();
    if (gamePanel->ConditionArea) gamePanel->ConditionArea->SetVisible(false);
    if (gamePanel->BtnAutoComplete) gamePanel->BtnAutoComplete->SetVisible(false);
    gamePanel->SetScore(0);
    gamePanel->SetTime(0);
    gamePanel->SetMove(0);
    ScorePanelStyleSetChanged();
}

void PlayPage::OnOpen() {
    TrackGameCommon::LoadPageClose(kLoadingPage, GetPageName());
    TrackGameCommon::LoadPageShow(GetPageName(), kLoadingPage);
    // Without its table view the page has nothing to play on.
    if (auto* game = Game(); game && gameView) {
        const GameStartParam param = LevelManager::Instance().GetStartParam();
        // The game must receive its view and panels before Start, which sets up the hand on them.
        game->OnEnter(gameView, gamePanel);
        game->Start(param);
    }
    // Registered after Start, so the page does not yet listen for a win or a loss while the hand
    // is being set up.
    EventBus<GameEvent>::Register(*gameEventBinding);
    JourneyManager::CheckActivity();
    // The token keeps the subscription; OnClose resets it. Without a checker the page keeps the
    // layout that RegisterEvents applied.
    if (auto* checker = DeviceOrientationChecker::Instance)
        orientationChange = checker->OnChangeAdapter.Add(Action(&PlayPage::DeviceOrientationCallback));
}

// Undoes what OnCreate and OnOpen subscribed. The bindings are null when OnCreate has not run,
// hence the tests. The game leaves while its events are still bound.
void PlayPage::OnClose() {
    orientationChange.Reset();
    if (sysEventBinding) EventBus<SysEvent>::Deregister(*sysEventBinding);
    if (settingEventsBinding) EventBus<SettingEvent>::Deregister(*settingEventsBinding);
    if (auto* game = Game()) game->OnLeave();
    if (gameEventBinding) EventBus<GameEvent>::Deregister(*gameEventBinding);
}

// Depends on the mode at the moment of the call. A handler that changes the mode gets a different
// name before and after it, which is why some handlers name the two pages outright.
std::string PlayPage::GetPageName() const { return InJourney() ? JourneyManager::journeyPlayUIName : kMainPage; }

void PlayPage::HideGuideTip() const {
    if (gamePanel && gamePanel->GuideArea) gamePanel->GuideArea->SetVisible(false);
}

// Buttons.

void PlayPage::OnBackgroundButtonClick() {
    TrackGameCommon::LoadButtonClick(TrackGameCommon::button_main_background);
    const auto& tools = gamePanel->ToolsArea;
    if (!tools) return;
    // Toggles the tool bar. The landscape part below asks InView again after the fade call and
    // relies on it telling the state the bar is moving to: a bar coming in sends the score panel
    // out, and the reverse.
    if (tools->InView()) {
        tools->PlayFadeOut();
    } else {
        tools->PlayFadeIn();
    }
    if (DeviceOrientationChecker::IsVertical()) return;
    // The landscape strip holds one of the two at a time.
    if (const auto& score = gamePanel->ScoreInfoArea) {
        if (tools->InView()) {
            score->PlayFadeOut(false);
        } else {
            score->PlayFadeIn(false);
        }
    }
}

void PlayPage::OnSettingsClick() {
    TrackGameCommon::LoadButtonClick(TrackGameCommon::button_main_setting);
    TrackGameCommon::LoadPageShow(kMainSetting, GetPageName());
    TrackGameCommon::LoadPageClose(GetPageName(), kMainSetting);
    // The hand pauses under an open dialog; one that cannot open leaves it running.
    if (!Dialogs::Settings::SettingsPanel::OpenDialog()) return;
    if (auto* game = Game()) game->PauseGame();
}

void PlayPage::OnReplayClick() {
    TrackGameCommon::LoadButtonClick(TrackGameCommon::button_main_replay);
    Dialogs::ReplayArgs args;
    args.OnReplayClick = Action(&PlayPage::OnReplayDialogConfirmClick);
    if (!Dialogs::ReplayDialog::OpenDialog(Args(std::move(args)))) return;
    if (auto* game = Game()) game->PauseGame();
}

void PlayPage::OnJourneyClick() {
    TrackGameCommon::LoadButtonClick(JourneyManager::mainPanelJourneyButton);
    BackFromJourney(false);
}

void PlayPage::OnGameClick() {
    TrackGameCommon::LoadButtonClick(TrackGameCommon::button_main_game);
    TrackGameCommon::LoadWindowShow(TrackGameCommon::window_main_game, GetPageName());
    Dialogs::NewGameArgs args;
    args.OnNewGameClick = Action(&PlayPage::OnNewGameDialogNewGameClick);
    args.OnResumeClick = Action(&PlayPage::OnNewGameDialogReplayClick);
    args.OnCancelClick = Action(&PlayPage::OnCancelClick);
    if (!Dialogs::NewGameDialogRebuild::OpenDialog(Args(std::move(args)))) return;
    if (auto* game = Game()) game->PauseGame();
}

void PlayPage::OnHintClick() {
    TrackGameCommon::LoadButtonClick(TrackGameCommon::button_main_hint);
    if (auto* game = Game()) game->ShowHint();
    HideGuideTip();
}

void PlayPage::OnUndoClick() {
    TrackGameCommon::LoadButtonClick(TrackGameCommon::button_main_undo);
    if (auto* game = Game()) game->Undo();
    HideGuideTip();
}

void PlayPage::OnAutoCompleteClick() {
    TrackGameCommon::LoadButtonClick(TrackGameCommon::button_main_auto);
    if (auto* game = Game()) game->AutoBtnClickToWin();
    // Hidden after the game has been called, so the button ends up hidden whatever the call did,
    // and a second tap cannot start the run again.
    if (gamePanel->BtnAutoComplete) gamePanel->BtnAutoComplete->SetVisible(false);
}

// Refreshes at most once for each time the flag is set. The flag is cleared before the call, so
// further taps on the page return at once.
void PlayPage::PageButtonClick() {
    if (!needRefreshAb) return;
    needRefreshAb = false;
    SDK::Ab::GameAbManager::Instance().Refresh();
}

// Events.

void PlayPage::OnSysEvent(const SysEvent& /*e*/) { SaveData(); }

void PlayPage::SaveData() { LevelManager::Instance().TickSave(); }

void PlayPage::OnSettingEvents(const SettingEvent& e) {
    switch (e.MSG) {
    case ESettingEvent::CardStyle: CardStyleSetChanged(); break;
    case ESettingEvent::ScorePanelStyle: ScorePanelStyleSetChanged(); break;
    case ESettingEvent::StockCardNum: CardCountSetChanged(); break;
    // Handedness is part of the layout page's name, so changing it runs the whole layout again,
    // not just the tool bar's side.
    case ESettingEvent::HandedStyle: DeviceOrientationCallback(); break;
    case ESettingEvent::PageClose: OnSettingClosed(); break;
    }
}

void PlayPage::OnGameEvents(const GameEvent& e) {
    switch (e.MSG) {
    case EGameEvent::Success: OnGameSuccess(); break;
    case EGameEvent::Failed: OnGameFail(); break;
    }
}

// The table view and the hub get the same style value, which keeps the cards, the background and
// the panels matching.
void PlayPage::CardStyleSetChanged() {
    const auto style = static_cast<StyleMode>(Settings().CardStyle);
    if (gameView) gameView->SetStyle(style);
    gamePanel->SetStyle(style);
}

void PlayPage::ScorePanelStyleSetChanged() {
    const GlobalSaveData& settings = Settings();
    // Packs two switches into one number, time as 2 and score as 1: time alone gives 2, both give
    // 3, neither gives 0. The order of EShowStyle must match this.
    const int style = (settings.ShowTime ? 2 : 0) + (settings.ShowScore ? 1 : 0);
    if (gamePanel->ScoreInfoArea) gamePanel->ScoreInfoArea->SetShowStyle(static_cast<Coms::EShowStyle>(style));
}

void PlayPage::CardCountSetChanged() {
    if (gameView) gameView->SetShowCardCount(Settings().ShowCard);
}

// Counterpart of OnSettingsClick: the page events are sent the other way round and the paused hand
// goes on.
void PlayPage::OnSettingClosed() {
    TrackGameCommon::LoadPageShow(GetPageName(), kMainSetting);
    TrackGameCommon::LoadPageClose(kMainSetting, GetPageName());
    if (auto* game = Game()) game->ResumeGame();
}

// Lays the page out for the current orientation and hand. It can run any number of times, on
// start, on a screen turn or on a handedness change, so each step sets its full state instead of
// adjusting the last one.
void PlayPage::DeviceOrientationCallback() {
    const bool leftHanded = Settings().Lefthanded;
    const bool vertical = DeviceOrientationChecker::IsVertical();
    if (vertical) {
        // Set before the score panel is placed, because its position below is computed from this
        // height.
        if (bannerTarget) bannerTarget->SetHeight(AdHandler::GetBannerMarginTop());
        AdHandler::ShowBanner();
    } else {
        if (bannerTarget) bannerTarget->SetHeight(0);
        AdHandler::CloseBanner();
    }

    // The page name joins the screen status and the hand, as in "<status>_Left"; the package's
    // controller must have a page for each such pair.
    if (controller)
        controller->SetSelectedPage(platform::Format(
            "{0}_{1}", DeviceOrientationChecker::ScreenStatusName(DeviceOrientationChecker::GetScreenStatus()),
            leftHanded ? "Left" : "Right"));
    if (gamePanel->ToolsArea) gamePanel->ToolsArea->SetLeftHand(leftHanded);
    if (gameView) {
        gameView->RefreshCardPosition();
        gameView->DeviceOrientationCallback();
    }

    const auto& score = gamePanel->ScoreInfoArea;
    if (!score) return;
    // Both ties are removed before one is added. Otherwise a turn from portrait to landscape would
    // leave the panel tied to the banner and to the page's bottom at once, and repeated calls
    // could not start from a known state.
    score->RemoveRelation(this, platform::RelationType::Bottom_Bottom);
    if (bannerTarget) score->RemoveRelation(bannerTarget.get(), platform::RelationType::Top_Bottom);
    if (vertical) {
        const float bannerHeight = bannerTarget ? bannerTarget->Height() : 0;
        if (bannerTarget) score->AddRelation(bannerTarget.get(), platform::RelationType::Top_Bottom);
        // With a banner 100 high the panel's top lands at 232; without a banner target it lands at
        // 132.
        score->SetY(bannerHeight + kScoreTopInPortrait);
    } else {
        score->AddRelation(this, platform::RelationType::Bottom_Bottom);
        score->SetY(platform::GRoot::Instance().Height() - kScoreHeightInLandscape);
    }
    const bool toolsInView = gamePanel->ToolsArea && gamePanel->ToolsArea->InView();
    // In landscape the tool bar and the score panel share the strip, so the panel gives way while
    // the bar is in view. In portrait it is always brought in, which also restores one that
    // landscape had faded out.
    if (!vertical && toolsInView) {
        score->PlayFadeOut(true);
    } else {
        score->PlayFadeIn(true);
    }
}

// A won or lost hand.

void PlayPage::OnGameSuccess() {
    if (InJourney()) {
        // Recorded as the challenge-complete banner opens; a second call for the same win does nothing.
        JourneyManager::Complete();
        TrackGameCommon::LoadPageClose(JourneyManager::journeyPlayUIName,
                                       JourneyManager::journeyConditionCompleteUIName);
        TrackGameCommon::LoadPageShow(JourneyManager::journeyConditionCompleteUIName,
                                      JourneyManager::journeyPlayUIName);
        Dialogs::ConditionCompleteDialogArgs args;
        args.OnCloseCallback = Action(&PlayPage::OnConditionCompleteDialogClose);
        Dialogs::ConditionCompleteDialog::OpenDialog(Args(std::move(args)));
        return;
    }
    auto* game = Game();
    if (!game) return;
    const GameInfoRet info = game->GetGameInfo();
    const auto& handler = game->SolGameHandler();
    Dialogs::CompleteDialogArgs args;
    args.Score = info.Score;
    args.Time = info.Time;
    args.MoveSteps = info.Move;
    args.IsNewBestScore = handler.IsNewScoreRecord;
    args.IsNewBestTime = handler.IsNewTimeRecord;
    args.IsNewBestMoveSteps = handler.IsNewMoveRecord;
    args.OnNewGameClick = Action(&PlayPage::OnNewGameInSuccessClick);
    Dialogs::CompleteDialogRebuild::OpenDialog(Args(std::move(args)));
    AdHandler::Show(AdIdentify::EndingNewGame, EInterType::GameEnd);
}

// LevelManager is set to the new hand first, since StartGame only starts what GetStartParam
// returns.
void PlayPage::OnNewGameInSuccessClick() {
    LevelManager::Instance().StartClassicGame(EGameStartSource::NewGameAfterSuccess);
    StartGame();
}

// Brings a Classic hand back under the map. The mode changes before StartGame, so the start
// parameters are those of Classic, and before ShowJourneyMainUI, so the map is tracked as opened
// from the main page.
void PlayPage::OnConditionCompleteDialogClose() {
    TrackGameCommon::LoadPageClose(JourneyManager::journeyPlayUIName, kMainPage);
    TrackGameCommon::LoadPageShow(kMainPage, JourneyManager::journeyPlayUIName);
    LevelManager::Instance().ChangeGameMode(EGameMode::Classic);
    StartGame();
    // StartGame has just begun a hand that nobody plays yet, so it is paused before the map covers
    // it.
    if (auto* game = Game()) game->PauseGame();
    ShowJourneyMainUI();
    JourneyManager::CheckByLevelComplete();
}

void PlayPage::OnGameFail() {
    TrackGameCommon::LoadWindowShow(TrackGameCommon::window_main_sorry, GetPageName());
    Dialogs::PlayAnotherDialogArgs args;
    // Tells the dialog whether the lost hand was a Journey challenge. The callbacks check the mode
    // again when tapped.
    args.IsCondition = InJourney();
    args.OnNewGameClick = Action(&PlayPage::OnNewGameInFailedClick);
    args.OnGoBackClick = Action(&PlayPage::OnGoBackInFailedClick);
    Dialogs::PlayAnotherDialogRebuild::OpenDialog(Args(std::move(args)));
}

// After a lost Journey level the same level is reloaded; after a lost Classic hand the loss is
// recorded and a new one is dealt.
void PlayPage::OnNewGameInFailedClick() {
    if (InJourney()) {
        OnNewGameDialogReplayClick();
    } else {
        OnFailDialogNewGameClick();
    }
}

void PlayPage::OnFailDialogNewGameClick() {
    auto& level = LevelManager::Instance();
    // The loss belongs to the hand just played, so it is recorded before StartClassicGame replaces
    // it.
    level.OnClassicLose(EGameEndSource::GameOver, true);
    level.StartClassicGame(EGameStartSource::NewGameAfterFailure);
    StartGame();
    JourneyManager::ExitJourney(Action(&PlayPage::ShowJourneyMainUIByActivityUI));
}

// From a Journey level this leads back to the map with a Classic hand beneath; a Classic hand just
// returns to its idle state.
void PlayPage::OnGoBackInFailedClick() {
    if (InJourney()) {
        BackFromJourney(true);
    } else if (auto* game = Game()) {
        game->BackToIdleState();
    }
}

void PlayPage::OnNewGameDialogNewGameClick() {
    auto& level = LevelManager::Instance();
    // Read once before LevelManager is changed, because the end source of the Classic loss below
    // still depends on the mode the dialog was opened in.
    const bool journey = InJourney();
    if (journey) {
        TrackGameCommon::LoadPageClose(JourneyManager::journeyPlayUIName, kMainPage);
        TrackGameCommon::LoadPageShow(kMainPage, JourneyManager::journeyPlayUIName);
        // A Journey level given up here counts as lost, and the Classic loss that follows is
        // recorded with the same source.
        level.OnJourneyLose(EGameEndSource::JourneyNewGame);
    }
    level.OnClassicLose(journey ? EGameEndSource::JourneyNewGame : EGameEndSource::NewGame, true);
    level.StartClassicGame(EGameStartSource::NewGame);
    StartGame();
    JourneyManager::ExitJourney(Action(&PlayPage::ShowJourneyMainUIByActivityUI));
}

void PlayPage::OnNewGameDialogReplayClick() {
    // Keeps the mode and the level: the current game is loaded again, so this serves a Classic
    // replay as well as another try at a Journey level.
    LevelManager::Instance().ReloadCurrentGame();
    StartGame();
}

void PlayPage::OnReplayDialogConfirmClick() { OnNewGameDialogReplayClick(); }

void PlayPage::OnCancelClick() {
    if (auto* game = Game()) game->ResumeGame();
}

// The Journey.

void PlayPage::BackFromJourney(bool backClassic) {
    HideGuideTip();
    if (JourneyManager::CheckActivity()) {
        if (auto tip = Modules::Journey::UI::JourneyActivityTipUI::OpenDialog())
            tip->startClickCallback = Action(&PlayPage::ShowJourneyMainUIByActivityUI);
    } else if (JourneyManager::journeyData.currentActivityId != 0) {
        ShowJourneyMainUI();
    }
    if (backClassic && InJourney()) {
        LevelManager::Instance().OnJourneyLose(EGameEndSource::JourneyBack);
        BackToClassicGame();
        // Opening the map paused the earlier hand; BackToClassicGame has started another since, so
        // that one needs its own pause.
        if (auto* game = Game()) game->PauseGame();
        return;
    }
    // Closing the map starts the Classic game again from GetStartParam, so a Classic hand is saved
    // here while it waits underneath.
    if (!InJourney()) SaveData();
}

void PlayPage::ShowJourneyMainUI() {
    // The map shows the current activity: without one (it ended during the hand) it stays shut.
    if (JourneyManager::journeyData.currentActivityId == 0) return;
    OpenJourneyMainUI();
    TrackGameCommon::LoadPageClose(GetPageName(), JourneyManager::journeyMainUIName);
    TrackGameCommon::LoadPageShow(JourneyManager::journeyMainUIName, GetPageName());
}

// The callback for the activity tip and for ExitJourney. It keeps the same guard as
// ShowJourneyMainUI but sends no page events.
void PlayPage::ShowJourneyMainUIByActivityUI() {
    if (JourneyManager::journeyData.currentActivityId == 0) return;
    OpenJourneyMainUI();
}

void PlayPage::OpenJourneyMainUI() {
    // Asks for the ad ahead of time; OnJourneyPlayClick may show it when a level starts from the
    // map.
    AdHandler::Load(AdIdentify::NewGame);
    Modules::Journey::UI::JourneyArgs args;
    args.OnJourneyPlayClick = Action(&PlayPage::OnJourneyPlayClick);
    args.OnJourneyMainUICloseClick = Action(&PlayPage::OnJourneyMainUICloseClick);
    // The hand pauses only under a map that did open, as under the other buttons' dialogs.
    if (!Modules::Journey::UI::JourneyMainUI::OpenDialog(Args(std::move(args)))) return;
    if (auto* game = Game()) game->PauseGame();
}

void PlayPage::OnJourneyPlayClick() {
    std::string seedId, conditionValue;
    ConditionEnum conditionEnum = ConditionEnum::Win;
    int playNumber = 0;
    // The call fills the four variables. When it returns false no level is started and the game
    // stays as it was.
    if (!JourneyManager::GetLevelParam(seedId, conditionEnum, conditionValue, playNumber)) return;
    LevelManager::Instance().StartJourneyGame(seedId, conditionEnum, conditionValue);
    // The first Journey level of a run shows no interstitial.
    if (playNumber > 0) AdHandler::Show(AdIdentify::NewGame, EInterType::GameStart);
    StartGame();
    // GetPageName is read after the Journey game was set up, so the page entered is named by the
    // mode now in force.
    TrackGameCommon::LoadPageClose(JourneyManager::journeyMainUIName, GetPageName());
    TrackGameCommon::LoadPageShow(GetPageName(), JourneyManager::journeyMainUIName);
}

// Closing the map always ends in a Classic hand, whether it was opened over a Classic or a Journey
// one. The hand is resumed after the restart, as it was paused when the map opened.
void PlayPage::OnJourneyMainUICloseClick() {
    BackToClassicGame();
    if (auto* game = Game()) game->ResumeGame();
    JourneyManager::ExitJourney(Action(&PlayPage::ShowJourneyMainUIByActivityUI));
    TrackGameCommon::LoadPageClose(JourneyManager::journeyMainUIName, GetPageName());
    TrackGameCommon::LoadPageShow(GetPageName(), JourneyManager::journeyMainUIName);
}

// The mode has to change first, because StartGame takes the parameters of the mode then set.
void PlayPage::BackToClassicGame() {
    LevelManager::Instance().ChangeGameMode(EGameMode::Classic);
    StartGame();
}

// The common last step of each change of hand. The parameters are fetched anew on each call, so it
// starts whatever LevelManager was last set to, and does nothing without a running game.
void PlayPage::StartGame() {
    if (auto* game = Game()) game->Start(LevelManager::Instance().GetStartParam());
}

}  // namespace Managers::UI::Pages
