#pragma once

#include <memory>
#include <optional>

#include "core/condition/ConditionEnum.h"
#include "core/data/InGameSaveData.h"
#include "game/control/GameStartParam.h"
#include "game/control/GameStateMachine.h"
#include "game/control/SolGameHandler.h"
#include "game/ostrin/IOstrinGame.h"
#include "game/ostrin/OstrinHandler.h"
#include "rules/EDrawMode.h"
#include "rules/GameInfoRet.h"
#include "services/track/EGameEndSource.h"

class IGamePanelHub;
class IGameView;

// The one running game: the hand's state machine and hand controller, and while the play page is open
// its table view and panels. Classic and Journey hands both run on it. Everything the play page drives
// does nothing while the page is closed.
class ClassicGame : public IOstrinGame {
public:
    // The one running game, which the application root makes and registers; null before and after.
    static ClassicGame* Running() { return _running; }
    static void SetRunning(ClassicGame* game) {
        _running = game;
        OstrinHandler::SetGame(game);
    }

    void Init();
    // The play page opened and hands over its view and panels; it keeps them for as long as it is open.
    void OnEnter(std::shared_ptr<IGameView> view, std::shared_ptr<IGamePanelHub> panel);
    void OnLeave();
    bool IsReady() const { return _ready; }

    // The state machine's tick, then the view's animations.
    void Tick();
    void Start(const GameStartParam& param);

    // Pause, resume, back to Idle, the auto-complete button, undo and the hint button's Failure do
    // nothing in Success: only Start leaves it, so a win is never counted twice.
    void PauseGame();
    void ResumeGame();
    void BackToIdleState();
    // Enters Success only on a board without face-down tableau cards.
    void AutoBtnClickToWin();
    void ShowHint();
    void Undo();

    void ShowAutoBtn();
    void HideAutoBtn();
    // The auto-complete button is shown while auto-complete is left to the player and only face-up
    // tableau cards are left.
    void RefreshAutoBtn();

    // The draw setting the hand in play was started with (the setting may change under it); none
    // before the first hand.
    std::optional<EDrawMode> DealtDrawMode() const { return _dealtDrawMode; }
    ConditionEnum GetWinConditionEnum() const { return _solGameHandler->GetWinConditionEnum(); }
    GameInfoRet GetGameInfo() const { return _solGameHandler->GetGameInfo(); }
    // The hand into the record, Playing until it is won and Finished after.
    void Save(InGameSaveData& data) const;
    void TrackFailed(SDK::Track::CoreExts::EGameEndSource source) const;
    void TrackFailedJourney(SDK::Track::CoreExts::EGameEndSource source) const;

    GameStateMachine& Machine() const { return *_stateMachine; }
    bool PlayerInputWaiting() const override;
    IGameView* GameView() const { return _gameView.get(); }
    IGamePanelHub* Panel() const { return _panel.get(); }
    ::SolGameHandler& SolGameHandler() const { return *_solGameHandler; }

private:
    static inline ClassicGame* _running = nullptr;

    bool InSuccess() const { return _stateMachine->CurrentStateType() == EGameState::Success; }

    std::unique_ptr<GameStateMachine> _stateMachine;
    std::shared_ptr<IGameView> _gameView;
    std::shared_ptr<IGamePanelHub> _panel;
    std::unique_ptr<::SolGameHandler> _solGameHandler;
    bool _ready = false;
    std::optional<EDrawMode> _dealtDrawMode;
};
