/*
 * Entering fills one pooled result record, starts the ending that fits the goal and then books the
 * win from that same record, so the record has to be filled before the tracking calls read it.
 * Each update then waits for the ending to finish, and leaving gives the panel back.
 */
#include "game/control/SuccessState.h"

#include "core/data/GameDataManager.h"
#include "core/event/EventBus.h"
#include "core/event/GameEvent.h"
#include "game/control/ClassicGame.h"
#include "game/control/IGamePanelHub.h"
#include "game/control/IGameView.h"
#include "game/control/LevelManager.h"
#include "rules/PoolLease.h"
#include "platform/engine/Time.h"
#include "services/ad/AdHandler.h"
#include "services/ad/AdIdentify.h"

void SuccessState::OnEnter(ClassicGame& game) {
    _isFinished = false;
    _isInActorAni = false;
    Handlers::AdHandler::Load(SDK::AD::AdIdentify::EndingNewGame);

    auto& handler = game.SolGameHandler();
    auto& levelManager = LevelManager::Instance();
    const bool journey = levelManager.GetGameMode() == EGameMode::Journey;
    PooledObj<GameOverRet> ret;
    const ConditionEnum goal = game.GetWinConditionEnum();
    if (goal == ConditionEnum::Win || goal == ConditionEnum::WinInStep) {
        onlyUseTimeCountdown = false;
        handler.CreateWinMoves(*ret);
        game.Panel()->PlayGameOverAni(*ret);
        // Cleared after the panel got the record but before the view does, so in Journey only the
        // view's auto-complete runs with both flags off.
        if (journey) {
            ret->HasActorAnimation = false;
            ret->PlayResultSound = false;
        }
        game.GameView()->PlayAutoComplete(*ret);
        _timeCountdown = WinAniCountDown;
    } else {
        handler.GetWinInfo(*ret);
        ret->HasActorAnimation = false;
        ret->PlayResultSound = false;
        onlyUseTimeCountdown = true;
        _timeCountdown = CountDownWithoutWinAni;
    }

    // A hand brought back after its win was recorded (the saved hand re-attached, a return from Journey)
    // shows its win again but counts, tracks and steps the difficulty only once.
    if (handler.IsWinRecorded) return;
    handler.IsWinRecorded = true;
    const GameInfoRet info = game.GetGameInfo();
    auto& data = GameDataManager::Instance();
    // Read before OnClassicWin receives this hand. With 0 earlier wins all three record flags stay
    // false, whatever the figures are.
    const bool wonBefore = data.GetWinGameCount() != 0;
    handler.IsNewMoveRecord = wonBefore && data.IsNewBestMove(info.Move);
    handler.IsNewScoreRecord = wonBefore && data.IsNewBestScore(info.Score);
    handler.IsNewTimeRecord = wonBefore && data.IsNewBestTime(info.Time);

    if (journey) {
        handler.TrackWinningJourney(ret->PreEffectiveMoves, ret->PreMoves, ret->PreTime, ret->PreScore);
    } else {
        handler.TrackWinning(ret->PreEffectiveMoves, ret->PreMoves, ret->PreTime, ret->PreScore, ret->HasMoveAnimation);
        levelManager.OnClassicWin(info);
        // The counted win and the finished hand reach the files together, so a crash now cannot bring
        // the won hand back to be won again.
        levelManager.TickSave();
    }
}

void SuccessState::OnUpdate(ClassicGame& game) {
    if (_isFinished) return;
    IGameView& view = *game.GameView();
    // The flag latches, so the panel is hidden and OnEnterWinAni runs once per entry, while touch
    // is switched off again in each frame before that.
    if (!_isInActorAni) {
        if (view.IsPlayingWinAni()) game.Panel()->SetTouchable(false);
        if (view.IsInWinActorAni()) {
            _isInActorAni = true;
            game.Panel()->SetVisible(false);
            view.OnEnterWinAni();
        }
    }
    _timeCountdown -= platform::Time::DeltaTime();
    // After auto-complete the view can end the wait early, and the 10 s limit ends it if the view
    // never reports completion. Without auto-complete the view is not asked and 1.2 s must pass.
    const bool end = onlyUseTimeCountdown ? _timeCountdown < 0 : (_timeCountdown < 0 || view.IsWinAniComplete());
    if (!end) return;
    EventBus<GameEvent>::Raise(GameEvent::Success());
    _isFinished = true;
}

void SuccessState::OnExit(ClassicGame& game) {
    // Restored whether or not the update touched them, so OnExitWinAni can also run without an
    // earlier OnEnterWinAni.
    game.Panel()->SetTouchable(true);
    game.Panel()->SetVisible(true);
    game.GameView()->OnExitWinAni();
}
