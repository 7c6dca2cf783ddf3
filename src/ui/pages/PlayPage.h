#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/event/EventBinding.h"
#include "core/event/EventBus.h"
#include "core/event/GameEvent.h"
#include "core/event/SettingEvent.h"
#include "core/event/SysEvent.h"
#include "core/utils/Multicast.h"
#include "platform/gui/GComponent.h"
#include "ui/pages/GamePanelHub.h"

class ClassicGame;
class GameView;

namespace platform {
class Controller;
}

namespace Managers::UI::Pages {

// The application's one page ("MainPanel"): the table view and the panels, handed to the running
// game; turns the tool bar's buttons and the game's events into dialogs, level changes, adverts and
// tracking, and lays the screen out for orientation and handedness.
class PlayPage : public platform::GComponent {
public:
    PlayPage();
    ~PlayPage() override;

    // Once, by the UI manager: the bindings, the page's parts and the current settings.
    void OnCreate();
    // Once, right after OnCreate: the first hand starts.
    void OnOpen();
    void OnClose();

    void OnSysEvent(const SysEvent& e);
    void OnSettingEvents(const SettingEvent& e);
    void OnGameEvents(const GameEvent& e);
    // Lays the page out for the orientation and the handedness setting.
    void DeviceOrientationCallback();

    // The Journey map's play action: deals the current activity's next level with its challenge.
    void OnJourneyPlayClick();

    // The tracking name of the page in the current game mode.
    std::string GetPageName() const;

    const std::shared_ptr<::GameView>& gameViewRef() const { return gameView; }
    const std::shared_ptr<PlayPageComs::GamePanelHub>& gamePanelRef() const { return gamePanel; }
    platform::Controller* adapterController() const { return controller; }

    // True until the first click on the page.
    static inline bool needRefreshAb = true;

private:
    void BuildGameView();
    void RegisterUIEvents();
    void RegisterEvents();
    void InitUI();

    // A handler that reaches the page only while it lives.
    std::function<void()> Action(void (PlayPage::*handler)());
    static ClassicGame* Game();
    void HideGuideTip() const;

    void OnBackgroundButtonClick();
    void OnSettingsClick();
    void OnReplayClick();
    void OnJourneyClick();
    void OnGameClick();
    void OnHintClick();
    void OnUndoClick();
    void OnAutoCompleteClick();
    void PageButtonClick();

    void SaveData();
    void CardStyleSetChanged();
    void ScorePanelStyleSetChanged();
    void CardCountSetChanged();
    void OnSettingClosed();

    void OnGameSuccess();
    void OnNewGameInSuccessClick();
    void OnConditionCompleteDialogClose();
    void OnGameFail();
    void OnNewGameInFailedClick();
    void OnFailDialogNewGameClick();
    void OnGoBackInFailedClick();
    void OnNewGameDialogNewGameClick();
    void OnNewGameDialogReplayClick();
    void OnReplayDialogConfirmClick();
    void OnCancelClick();

    void BackFromJourney(bool backClassic);
    void ShowJourneyMainUI();
    void ShowJourneyMainUIByActivityUI();
    void OpenJourneyMainUI();
    void OnJourneyMainUICloseClick();
    void BackToClassicGame();
    void StartGame();

    std::shared_ptr<::GameView> gameView;
    std::shared_ptr<PlayPageComs::GamePanelHub> gamePanel;
    platform::Controller* controller = nullptr;
    std::shared_ptr<platform::GObject> bannerTarget;
    std::unique_ptr<EventBinding<SysEvent>> sysEventBinding;
    std::unique_ptr<EventBinding<SettingEvent>> settingEventsBinding;
    std::unique_ptr<EventBinding<GameEvent>> gameEventBinding;
    ::Utils::Multicast<>::Token orientationChange;
};

}  // namespace Managers::UI::Pages
