/*
 * Runs play one frame at a time: OnUpdate advances the clock, takes at most one input, then gives
 * the follow-up move, the hint and the tip their turn. The rules live in the hand's
 * SolGameHandler, which fills a pooled result object; the methods here pass that result on to the
 * table view, the panels and the tracker. _boardChanges links the steps: an input or follow-up
 * move sets it, and the win check near the end reads it. A win or dead deal is requested through
 * To, so the frame still runs to its end.
 */
#include "game/control/IdleState.h"

#include "core/data/GameDataManager.h"
#include "core/data/SettingDataManger.h"
#include "game/control/ClassicGame.h"
#include "game/control/IGamePanelHub.h"
#include "game/control/IGameView.h"
#include "rules/PoolLease.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "services/ad/AdHandler.h"
#include "services/track/CoreTracker.h"

using Handlers::AdHandler;
using SDK::Track::CoreTracker;

namespace {

EDrawMode GetDrawMode() { return SettingDataManger::Instance().DrawNum() == 1 ? EDrawMode::Draw1 : EDrawMode::Draw3; }

}  // namespace

void IdleState::OnEnter(ClassicGame& game) {
    game.HideAutoBtn();
    // The goal may already be met when play is entered, so it is checked at once; false leaves the
    // dead-deal check out.
    CheckWinState(game, false);
    game.SolGameHandler().ClearOstrin();
    _boardChanges = false;
}

void IdleState::OnExit(ClassicGame& game) {
    game.HideAutoBtn();
    game.SolGameHandler().ClearOstrin();
}

void IdleState::OnUpdate(ClassicGame& game) {
    // Cleared first, so that only an input or follow-up move of this frame leads to the win check
    // below.
    _boardChanges = false;
    ProcessTime(game);
    ProcessInput(game);
    CheckQuickMove(game);
    CheckHint(game);
    CheckGuide(game);
    if (_boardChanges) CheckWinState(game, false);
    auto& handler = game.SolGameHandler();
    if (handler.AutoCheckGameLose()) CheckWinState(game, true);
    // Cards in flight restart the dead-deal wait, so it counts from a table at rest.
    if (game.GameView()->HasMoveAni()) handler.ClearFailTime();
}

void IdleState::ProcessTime(ClassicGame& game) {
    PooledObj<TimeTickRet> ret;
    game.SolGameHandler().TickTime(platform::Time::DeltaTime(), *ret);
    game.Panel()->SetTime(ret->Time);
}

void IdleState::ProcessInput(ClassicGame& game) {
    IGameView& view = *game.GameView();
    view.Tick();
    // Runs between the poll and TryTake, so an input set here is taken in the same frame.
    ProcessInputOstrin(game);

    ::UserInput input;
    if (!view.UserInput.TryTake(input)) return;
    // The tap has already left the mailbox, so with tap-to-move off it is dropped and reaches
    // neither the handler nor the counters.
    if (input.InputType == UserInputType::Click && !SettingDataManger::Instance().TapToMove()) return;

    auto& handler = game.SolGameHandler();
    handler.StartTimeCount();
    switch (input.InputType) {
    // From is given as the target too, and the handler refuses a move onto itself; it still counts
    // as a drag.
    case UserInputType::None: RunMove(game, UserInputType::Move, ::Move(input.From, input.From)); break;
    case UserInputType::Click: RunMove(game, UserInputType::Click, handler.CreateMove(input.From)); break;
    case UserInputType::Move: RunMove(game, UserInputType::Move, handler.CreateMove(input.From, input.To)); break;
    case UserInputType::Draw: RunDraw(game); break;
    }
    if (input.InputType == UserInputType::Click || input.InputType == UserInputType::Draw) handler.UpdateTapTime();
    // A refused input sets it as well, which costs one more win check.
    _boardChanges = true;
    handler.UpdateGuideTrigger();
}

void IdleState::ProcessInputOstrin(ClassicGame& game) {
    PooledObj<OstrinRet> ret;
    game.SolGameHandler().UpdateOstrin(*ret);
    if (ret->userInput) game.GameView()->UserInput.Set(*ret->userInput);
}

void IdleState::RunMove(ClassicGame& game, UserInputType inputType, const ::Move& move) {
    platform::Log::Info("[Move]: " + move.ToString());
    auto& handler = game.SolGameHandler();
    IGameView& view = *game.GameView();
    PooledObj<MoveRet> ret;
    handler.Move(move, *ret);
    if (ret->HasMove()) {
        view.DoMoveRet(*ret);
        auto& panel = *game.Panel();
        panel.SetScore(ret->Score);
        panel.SetMove(ret->MoveCount);
        panel.SetUndo(ret->HasUndo);
        panel.SetConditionValue(ret->ConditionValue, ret->ConditionOnlyValueChange);
        if (move.From.Area == EArea::Stock) AdHandler::ShowStockClick(ret->StockClickNumber);
    } else if (inputType == UserInputType::Move) {
        view.BadMove(move.From);
    } else {
        view.BadClick(move.From);
    }

    // Counting follows the outcome and covers refused moves too.
    if (inputType == UserInputType::Move) {
        handler.AddDrag();
        CoreTracker::Drag(*ret);
    } else if (inputType == UserInputType::Click) {
        GameDataManager::Instance().AddPlayerClickCount();
        handler.AddClick();
        CoreTracker::Click(*ret);
    }
}

void IdleState::RunDraw(ClassicGame& game) {
    platform::Log::Info("[Move]: Draw");
    PooledObj<DrawRet> ret;
    game.SolGameHandler().Draw(GetDrawMode(), *ret);
    if (ret->IsDraw) {
        game.GameView()->DoDrawRet(*ret);
        auto& panel = *game.Panel();
        panel.SetMove(ret->Moves);
        panel.SetUndo(ret->HasUndo);
        panel.SetConditionValue(ret->ConditionValue, ret->ConditionOnlyValueChange);
        AdHandler::ShowStockClick(ret->StockClickNumber);
    }
    CoreTracker::Click(*ret);
}

void IdleState::CheckQuickMove(ClassicGame& game) {
    IGameView& view = *game.GameView();
    // Waits for the flight in progress, so follow-up moves are seen one after another.
    if (view.HasMoveAni()) return;
    PooledObj<MoveRet> ret;
    if (!game.SolGameHandler().CheckQuickMove(*ret)) return;
    view.DoMoveRet(*ret);
    auto& panel = *game.Panel();
    panel.SetConditionValue(ret->ConditionValue, ret->ConditionOnlyValueChange);
    panel.SetMove(ret->MoveCount);
    panel.SetScore(ret->Score);
    _boardChanges = true;
}

void IdleState::CheckHint(ClassicGame& game) {
    if (!SettingDataManger::Instance().AutoHints()) return;
    auto& handler = game.SolGameHandler();
    IGameView& view = *game.GameView();
    if (view.HasMoveAni()) {
        handler.ClearHintTime();
        return;
    }
    // The call hands the frame time to the hint timer, so it belongs here once per frame.
    if (!handler.CheckHintShow()) return;
    PooledObj<HintRet> ret;
    handler.GetHintMove(*ret);
    if (ret->HasMove) view.ShowHint(*ret);
}

void IdleState::CheckGuide(ClassicGame& game) {
    auto& handler = game.SolGameHandler();
    if (!handler.UpdateGuide()) return;
    PooledObj<GuideRet> ret;
    handler.CheckGuide(*ret);
    game.Panel()->ShowGuide(*ret);
}

void IdleState::CheckWinState(ClassicGame& game, bool autoFailure) {
    auto& handler = game.SolGameHandler();
    // The win is asked first, so a board that is both won and out of moves goes to Success. IsLose
    // lists all moves, which is why autoFailure guards it.
    if (handler.IsWin()) {
        To(EGameState::Success);
    } else if (autoFailure && handler.IsLose()) {
        To(EGameState::Failure);
    }
    game.RefreshAutoBtn();
}
