#pragma once

#include <vector>

#include "core/card/Move.h"
#include "core/data/InGameSaveData.h"
#include "rules/BoardInfo.h"
#include "rules/HintRet.h"
#include "rules/Solitaire.h"

// Hints, and the six useful-move tests that hints, the dead-deal test and the auto-player share. Each test
// returns the first move of the move list with its shape (a zero move when there is none).
class HintGameHandler {
public:
    static constexpr float TriggerHintTime = 15.0f;

    // The six tests in order, the first move found; else a tap on the stock when the stock has a move.
    // Counts the hint when there is one.
    void GetHintMove(const std::vector<Move>& allMoves, const BoardInfo& boardInfo, HintRet& hintRet,
                     const Solitaire& solitaire);
    // The cards a move carries on the snapshot.
    static void GetCardsByMove(const BoardInfo& boardInfo, const Move& move, std::vector<PokerCard>& cards);

    // Waste to a foundation.
    static bool CheckHintMoveDealToReceive(const std::vector<Move>& allMoves, Move& move);
    // A column's whole run onto another column, turning a card up or emptying its column onto face-up cards.
    static bool CheckHintMovePlayToMakeFlip(const std::vector<Move>& allMoves, const BoardInfo& boardInfo, Move& move);
    // A foundation card down to a column where some column's run could follow it.
    static bool CheckHintMoveReceiveToPlay(const std::vector<Move>& allMoves, const Solitaire& solitaire, Move& move);
    // A column to a foundation.
    static bool CheckHintMovePlayToReceive(const std::vector<Move>& allMoves, Move& move);
    // Waste to a column.
    static bool CheckHintMoveDealToPlay(const std::vector<Move>& allMoves, Move& move);
    // A partial run between columns that frees a card for a foundation.
    static bool CheckHintMovePlayToPlay(const std::vector<Move>& allMoves, const Solitaire& solitaire, Move& move);

    int GetHintTimes() const { return _hintTimes; }
    void Load(const InGameSaveData& record) { _hintTimes = record.HintTimes; }
    void Save(InGameSaveData& record) const { record.HintTimes = _hintTimes; }
    void Clear() { _noHandleTime = 0; }
    // Adds the frame time to the idle-hint timer; true, restarting it, once it passes 15 s.
    bool CheckHintShowTime(float frameTime);
    void ClearHintHandlerTime() { _noHandleTime = 0; }

private:
    int _hintTimes = 0;
    float _noHandleTime = 0;
};
