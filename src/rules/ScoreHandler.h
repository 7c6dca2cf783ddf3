#pragma once

#include <array>
#include <vector>

#include "core/card/PokerCard.h"
#include "core/data/InGameSaveData.h"
#include "core/utils/Saturating.h"
#include "rules/DrawRet.h"
#include "rules/MoveRet.h"
#include "rules/UndoRet.h"

// The score of the hand and the runs that shape it: the streak (the points multiplier), the combo (good
// actions in a row) and the bad-move streak, plus how often each card has arrived on a foundation, so
// that only a card's first arrival from the tableau earns the full points.
class ScoreHandler {
public:
    static constexpr int CardCount = 52;

    // After a played move: runs, points, and the record's ComboAdded, StreakAdded, AddedScore, Score, Combo.
    void OnMove(MoveRet& moveRet);
    // After a draw or a recycle; a draw scores nothing.
    void OnDraw(DrawRet& drawRet);
    // Before an ineffective move is played.
    void OnBadMove();
    // After an action was taken back: combo, streak and score drop by what it added, never below 0.
    void OnUndo(UndoRet& undoRet);
    // Points added outside a move (the auto-complete's 100 per card).
    void AddScore(int score) { _score = SaturatingAdd(_score, score); }

    int GetScore() const { return _score; }
    int GetComboCount() const { return _comboCount; }
    int GetStreakCount() const { return _streakCount; }
    // The ended combos and, while one runs, its current length.
    std::vector<int> GetComboList() const;
    int GetComboBreakCount() const { return _comboBreakCount; }
    // 0 for a card outside the deck.
    int GetReceiveTimes(const PokerCard& card) const;

    void Load(const InGameSaveData& record);
    void Save(InGameSaveData& record) const;
    // The score only; the next Load sets the rest.
    void Clear() { _score = 0; }

private:
    void RaiseCombo();
    void RaiseStreak();
    void RaiseBadMoveStreak();
    void EndCombo();
    void EndStreak();
    // The card's arrival counter, or null (logged once) for a card outside the deck.
    int* ReceiveCounter(const PokerCard& card);

    int _score = 0;
    bool _inStreak = false;
    int _streakCount = 0;
    bool _inCombo = false;
    int _comboCount = 0;
    bool _inBadMoveStreak = false;
    int _badMoveStreakCount = 0;
    bool _inFlip = false;
    std::array<int, CardCount> _receiveTimes{};
    std::vector<int> _comboList;
    int _comboBreakCount = 0;
    bool _badCodeLogged = false;
};
