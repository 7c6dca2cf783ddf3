/*
 * Passes the play page's requests to the state machine and the hand controller, and the results on
 * to the table view and the panels. Init must run first, as it makes the two objects nearly every
 * method uses; OnEnter must come before Start, which does nothing until _ready is set. OnLeave
 * drops only the view and the panels, so the hand and its state outlast the page.
 */
#include "game/control/ClassicGame.h"

#include "core/DeviceOrientationChecker.h"
#include "core/data/SettingDataManger.h"
#include "game/control/IGamePanelHub.h"
#include "game/control/IGameView.h"
#include "rules/PoolLease.h"
#include "platform/engine/Log.h"
#include "services/ad/AdHandler.h"
#include "services/track/CoreTracker.h"

using Handlers::AdHandler;
using SDK::Track::CoreTracker;

void ClassicGame::Init() {
    _stateMachine = std::make_unique<GameStateMachine>();
    _solGameHandler = std::make_unique<::SolGameHandler>();
}

void ClassicGame::OnEnter(std::shared_ptr<IGameView> view, std::shared_ptr<IGamePanelHub> panel) {
    _gameView = std::move(view);
    _panel = std::move(panel);
    _ready = true;
}

void ClassicGame::OnLeave() {
    _ready = false;
    _gameView.reset();
    _panel.reset();
}

bool ClassicGame::PlayerInputWaiting() const { return _gameView != nullptr && _gameView->UserInput.HasItem(); }

void ClassicGame::Tick() {
    if (!_ready) return;
    _stateMachine->Tick(*this);
    _gameView->TickAnimation();
}

// Has no Success test, unlike the other state changes, because a new hand must be able to follow a
// won one. param.Data is dereferenced and must not be null.
void ClassicGame::Start(const GameStartParam& param) {
    if (!_ready) return;
    _stateMachine->Clear(*this);
    _solGameHandler->Clear();
    _solGameHandler->Load(*param.Data, param.winCondition);
    _dealtDrawMode = SettingDataManger::Instance().DrawNum() == 1 ? EDrawMode::Draw1 : EDrawMode::Draw3;
    // Entered only after the new hand is loaded, so the Start state never sees the cleared one.
    _stateMachine->ChangeState(*this, EGameState::Start);
    if (Utils::DeviceOrientationChecker::IsVertical()) {
        AdHandler::ShowBanner();
    } else {
        AdHandler::CloseBanner();
    }
}

void ClassicGame::PauseGame() {
    if (!_ready || InSuccess()) return;
    _stateMachine->ChangeState(*this, EGameState::Pause);
}

void ClassicGame::ResumeGame() {
    if (!_ready || InSuccess()) return;
    _stateMachine->ChangeState(*this, EGameState::Idle);
}

void ClassicGame::BackToIdleState() {
    if (InSuccess()) return;
    _stateMachine->ChangeState(*this, EGameState::Idle);
}

void ClassicGame::AutoBtnClickToWin() {
    if (InSuccess() || !_solGameHandler->IsClassicWin()) return;
    _stateMachine->ChangeState(*this, EGameState::Success);
}

// A hint can still be shown after a win, but a search without a move then leaves the state at
// Success.
void ClassicGame::ShowHint() {
    if (!_ready) return;
    PooledObj<HintRet> ret;
    _solGameHandler->GetHintMove(*ret);
    platform::Log::Info("[Hint]:" + ret->ToString());
    if (ret->HasMove) {
        _solGameHandler->ClearHintTime();
        CoreTracker::Hint(*ret);
        _gameView->ShowHint(*ret);
    } else {
        _solGameHandler->ClearFailTime();
        if (!InSuccess()) _stateMachine->ChangeState(*this, EGameState::Failure);
    }
}

void ClassicGame::Undo() {
    if (!_ready || InSuccess()) return;
    PooledObj<UndoRet> ret;
    _solGameHandler->Undo(*ret);
    // View and panels are refreshed even when nothing was undone; only the tracking depends on
    // UndoSuccess.
    _gameView->Undo(*ret);
    _panel->SetUndo(ret->HasUndo);
    _panel->SetMove(ret->MoveCount);
    _panel->SetScore(ret->Score);
    if (ret->UndoSuccess) CoreTracker::Undo(*ret);
    _panel->SetConditionValue(ret->ConditionValue, ret->ConditionOnlyValueChange);
    // An undo can turn a card face down again: the button must not offer a win the board no longer has.
    RefreshAutoBtn();
}

void ClassicGame::ShowAutoBtn() {
    // The visibility test keeps repeated calls from setting the button again; without a panel
    // there is no button to set.
    if (_panel != nullptr && !_panel->IsAutoBtnVisible()) _panel->SetAutoBtnVisible(true);
}

void ClassicGame::HideAutoBtn() {
    if (_panel != nullptr && _panel->IsAutoBtnVisible()) _panel->SetAutoBtnVisible(false);
}

void ClassicGame::RefreshAutoBtn() {
    if (!SettingDataManger::Instance().AutoComplete() && _solGameHandler->IsClassicWin()) {
        ShowAutoBtn();
    } else {
        HideAutoBtn();
    }
}

void ClassicGame::Save(InGameSaveData& data) const {
    // With the page closed the record stays untouched, so a hand has to be saved before OnLeave.
    if (!_ready) return;
    _solGameHandler->Save(data);
    data.PlayState = _stateMachine->InPlayingState() ? EPlayState::Playing : EPlayState::Finished;
}

void ClassicGame::TrackFailed(SDK::Track::CoreExts::EGameEndSource source) const {
    if (_ready) _solGameHandler->TrackFailed(source);
}

void ClassicGame::TrackFailedJourney(SDK::Track::CoreExts::EGameEndSource source) const {
    if (_ready) _solGameHandler->TrackFailedJourney(source);
}
