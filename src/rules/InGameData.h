#pragma once

#include <optional>
#include <string>

// The counters of the hand in play, owned by the hand controller and copied to and from the in-game
// record. Clock seconds are always TimeMs / 1000.
struct InGameData {
    std::optional<std::string> GameId;
    std::optional<std::string> SeedId;
    bool NeedStartAni = false;
    int TimeMs = 0;
    // Effective moves, follow-up moves, draws and auto-complete moves.
    int EffectiveMoves = 0;
    // Moves, draws, undos, follow-up and auto-complete moves.
    int Moves = 0;
    int StreakIneffectiveMoves = 0;
    // The clock stands: a new hand until its first input.
    bool IsTimePaused = false;
    bool IsGuide = false;
    std::optional<std::string> WinningRate;
    // Clock second of the last tap or draw.
    int LastTapTime = 0;
    // Draws plus moves out of the waste.
    int StockClickNumber = 0;
    int LastHintStep = 0;
    int LastHintTime = 0;
    int LastUndoStep = 0;
    int LastUndoTime = 0;
    int DragCount = 0;
    int ClickCount = 0;
    // Refused self-moves and taps on an empty stock and waste.
    int BadMoveCount = 0;
    int DiffScore = 0;
    int DiffMove = 0;
    int CountOfDay = 0;

    int Seconds() const { return TimeMs / 1000; }
};

// The counters the in-game record keeps, paired once for both directions of the copy:
// `copy(handField, savedField)` is called for each pair, with the hand's name first.
template <class Hand, class Saved, class Copy>
void PairSavedCounters(Hand& hand, Saved& saved, Copy copy) {
    copy(hand.SeedId, saved.SeedId);
    copy(hand.TimeMs, saved.Time);
    copy(hand.EffectiveMoves, saved.EffectiveMove);
    copy(hand.Moves, saved.Moves);
    copy(hand.StreakIneffectiveMoves, saved.StreakIneffectiveMoves);
    copy(hand.IsGuide, saved.IsGuide);
    copy(hand.WinningRate, saved.WinningRate);
    copy(hand.LastTapTime, saved.LastTapTime);
    copy(hand.StockClickNumber, saved.StockClickNumber);
    copy(hand.LastHintStep, saved.LastHintStep);
    copy(hand.LastHintTime, saved.LastHintTime);
    copy(hand.LastUndoStep, saved.LastUndoStep);
    copy(hand.LastUndoTime, saved.LastUndoTime);
    copy(hand.DragCount, saved.DragCount);
    copy(hand.ClickCount, saved.ClickCount);
    copy(hand.BadMoveCount, saved.BadMoveCount);
    copy(hand.DiffScore, saved.DiffScore);
    copy(hand.DiffMove, saved.DiffMove);
    copy(hand.CountOfDay, saved.CountOfDay);
}
