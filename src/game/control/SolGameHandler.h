#pragma once

#include <optional>
#include <string>

#include "core/card/BoardPosition.h"
#include "core/card/Move.h"
#include "core/data/InGameSaveData.h"
#include "core/utils/Saturating.h"
#include "game/ostrin/OstrinHandler.h"
#include "rules/DrawRet.h"
#include "rules/EDrawMode.h"
#include "rules/GameInfoRet.h"
#include "rules/GameOverRet.h"
#include "rules/GuideRet.h"
#include "rules/HintGameHandler.h"
#include "rules/HintRet.h"
#include "rules/InGameData.h"
#include "rules/MoveRet.h"
#include "rules/OstrinRet.h"
#include "rules/QuickMoveHandler.h"
#include "rules/ScoreHandler.h"
#include "rules/Solitaire.h"
#include "rules/StartRet.h"
#include "rules/TimeTickRet.h"
#include "rules/UndoHandler.h"
#include "rules/UndoRet.h"
#include "rules/WinCondition.h"
#include "rules/WinLoseHandler.h"
#include "game/tips/GuideHandler.h"
#include "services/track/EGameEndSource.h"

// The rules facade of one hand: the board, the hand's counters and the rules handlers. Every player
// action, timer and query of the game states goes through it and is answered in a pooled result record
// that the caller lends; it raises no events. Each hand begins with Clear and Load.
class SolGameHandler {
public:
    // Hand lifecycle.
    void Clear();
    void Load(const InGameSaveData& saveData, const WinCondition& winCondition);
    // Changes nothing here; may run at any moment.
    void Save(InGameSaveData& saveData) const;

    // Tested on the board before the move: from the waste, from a column to a foundation, or a column's
    // whole run that goes onto face-up cards or turns a card up.
    bool IsEffectiveMove(const ::Move& move) const;
    // Plays a move on the board, turns up a card and fills Move, Result, UpCard and the tableau flags.
    bool RunBaseMove(const ::Move& move, MoveRet& moveRet);

    // Play operations.
    // Advances the clock (keeping the part of a millisecond between frames) and the lose timer.
    void TickTime(float frameTime, TimeTickRet& ret);
    // The first listed target of a tap, else the self-move.
    ::Move CreateMove(const BoardPosition& from) const;
    // The listed target in the pile dropped on (its listed Sort), else the self-move.
    ::Move CreateMove(const BoardPosition& from, const BoardPosition& to) const;
    // A self-move or an illegal move is refused: a bad move is counted and the record's result stays None.
    void Move(const ::Move& move, MoveRet& ret);
    // A tap on an empty stock and waste only counts a bad move (IsDraw stays false).
    void Draw(EDrawMode mode, DrawRet& ret);
    // Plays one follow-up move to a foundation when one is wanted and found.
    bool CheckQuickMove(MoveRet& ret);
    void Undo(UndoRet& ret);

    // Timers and queries.
    // The idle-hint timer with this frame's time: true once it passes 15 s.
    bool CheckHintShow();
    void GetHintMove(HintRet& ret);
    // The beginner tip of the board, or none.
    void CheckGuide(GuideRet& ret);
    // The beginner-tip trigger: counted every Idle frame, re-armed after every processed input.
    bool UpdateGuide() { return _guideHandler.UpdateGuide(); }
    void UpdateGuideTrigger() { _guideHandler.LoadTrigger(); }
    // The debug auto-player's input when its countdown runs out.
    void UpdateOstrin(OstrinRet& ret);
    void ProcessOstrin(OstrinRet& ret);
    void ClearOstrin() { _ostrinHandler.Clear(); }
    // True when the lose timer passed 15 s (restarting it) after more than four ineffective moves in a row.
    bool AutoCheckGameLose();
    bool IsWin() const;
    // Off with the game-over prompts switched off or once a dead deal was reported in this hand.
    bool IsLose();
    bool IsClassicWin() const;
    void GetStartRet(StartRet& ret);
    // The auto-complete of a won hand, 100 points per card; the board itself does not change.
    void CreateWinMoves(GameOverRet& ret);
    // The figures before the end, for goals finished without auto-complete.
    void GetWinInfo(GameOverRet& ret) const;
    void ClearFailTime() { _winLostHandler.ClearFailTime(); }
    void ClearHintTime() { _hintGameHandler.ClearHintHandlerTime(); }

    ConditionEnum GetWinConditionEnum() const { return _winLostHandler.GetConditionEnum(); }
    GameInfoRet GetGameInfo() const;

    // The end of a hand that was not won: abandoned, replayed or given up.
    void TrackFailed(SDK::Track::CoreExts::EGameEndSource source) const;
    void TrackFailedJourney(SDK::Track::CoreExts::EGameEndSource source) const;
    // The end of a won hand, with the figures before auto-complete; `autoWin`: auto-complete moves were needed.
    void TrackWinning(int preEffectiveMoves, int preMoves, int preTime, int preScore, bool autoWin) const;
    void TrackWinningJourney(int preEffectiveMoves, int preMoves, int preTime, int preScore) const;

    // Counter steps of the input handling.
    void StartTimeCount() { _data.IsTimePaused = false; }
    void UpdateTapTime() { _data.LastTapTime = _data.Seconds(); }
    void AddClick() { SaturatingIncrement(_data.ClickCount); }
    void AddDrag() { SaturatingIncrement(_data.DragCount); }

    const InGameData& GetInGameData() const { return _data; }
    int GetScore() const { return _scoreHandler.GetScore(); }
    int GetHintTimes() const { return _hintGameHandler.GetHintTimes(); }
    int GetUndoCount() const { return _undoHandler.GetUndoCount(); }

    // Set by the Success state when the won hand beat a best figure; cleared by Load.
    bool IsNewMoveRecord = false;
    bool IsNewScoreRecord = false;
    bool IsNewTimeRecord = false;
    // The hand's win is in the statistics already: it was loaded Finished, or Success has run.
    bool IsWinRecorded = false;

private:
    void RefuseMove(MoveRet& ret);
    // After a played move: scoring, undo record, lights and goal text; the counters are the caller's.
    void FinishMove(const CardSet& showedCard, MoveRet& ret);
    // The goal text when it is to be sent: with lit cards, or when its value went down.
    void FillConditionValue(bool hasLights, std::optional<std::string>& value, bool& onlyValueChange);
    void UndoMove(const ::Move& actionMove, bool hasFlip, ::UndoMove& ret);
    void UndoDraw(int actionDrawCount, ::UndoDraw& ret);
    void UndoDrawFlip(::UndoDraw& ret);
    int MoveInterval() const { return SaturatingSub(_data.Seconds(), _data.LastTapTime); }

    InGameData _data;
    Solitaire _solitaire;
    UndoHandler _undoHandler;
    ScoreHandler _scoreHandler;
    WinLoseHandler _winLostHandler;
    QuickMoveHandler _quickMoveHandler;
    HintGameHandler _hintGameHandler;
    GuideHandler _guideHandler;
    OstrinHandler _ostrinHandler;
    // The part of a millisecond the clock has not counted yet; not saved.
    double _timeRemainderMs = 0;
};
