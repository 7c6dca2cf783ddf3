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
