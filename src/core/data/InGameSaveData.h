#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/ActionRecord.h"
#include "core/data/EPlayState.h"

// The classic hand in play (save file "ingame"). Piles hold card codes (rank - 1) * 4 + (suit - 1):
// foundations top card first; tableau columns, stock and waste bottom to top. Lists are never absent: a
// null list in the file keeps its empty default, so loading needs no repair step.
struct InGameSaveData {
    static constexpr int CardCount = 52;

    EPlayState PlayState = EPlayState::NotStart;
    std::optional<std::string> GameId;
    std::optional<std::string> SeedId;
    std::optional<std::string> WinningRate;
    int DataChannel = 0;
    bool IsGuide = false;
    int CountOfDay = 0;
    int EffectiveMove = 0;
    int Moves = 0;
    int StreakIneffectiveMoves = 0;
    int Time = 0;  // milliseconds
    int HintTimes = 0;
    int UndoTimes = 0;
    bool IsFailHasShow = false;
    int StockClickNumber = 0;
    int Score = 0;
    bool InStreak = false;
    int StreakCount = 0;
    bool InCombo = false;
    int ComboCount = 0;
    bool InBadMoveStreak = false;
    int BadMoveStreakCount = 0;
    bool InFlip = false;
    bool IsStockFlipAll = false;
    std::vector<int> ReceiveTimes = std::vector<int>(CardCount, 0);
    int LastTapTime = 0;
    int ComboBreakCount = 0;
    std::vector<int> F1, F2, F3, F4;
    std::vector<int> T1, T1up, T2, T2up, T3, T3up, T4, T4up, T5, T5up, T6, T6up, T7, T7up;
    std::vector<int> S;
    std::vector<int> W;
    std::vector<int> ComboList;
    std::vector<ActionRecord> UndoActions;
    int LastHintStep = 0;
    int LastHintTime = 0;
    int LastUndoStep = 0;
    int LastUndoTime = 0;
    int DragCount = 0;
    int ClickCount = 0;
    int BadMoveCount = 0;
    int DiffScore = 0;
    int DiffMove = 0;

    // Makes the record a fresh deal with a new GameId; the caller fills the piles afterwards.
    void Reset(std::optional<std::string> seedId, std::optional<std::string> winningRate, int dataChannel,
               int todayGameCount);

    // True when the piles together hold every card code 0..51 exactly once. A loaded hand that fails
    // this cannot be played and must be dealt anew.
    bool HasFullDeck() const;

    template <class V>
    void Fields(V& v) {
        v("PlayState", PlayState);
        v("GameId", GameId);
        v("SeedId", SeedId);
        v("WinningRate", WinningRate);
        v("DataChannel", DataChannel);
        v("IsGuide", IsGuide);
        v("CountOfDay", CountOfDay);
        v("EffectiveMove", EffectiveMove);
        v("Moves", Moves);
        v("StreakIneffectiveMoves", StreakIneffectiveMoves);
        v("Time", Time);
        v("HintTimes", HintTimes);
        v("UndoTimes", UndoTimes);
        v("IsFailHasShow", IsFailHasShow);
        v("StockClickNumber", StockClickNumber);
        v("Score", Score);
        v("InStreak", InStreak);
        v("StreakCount", StreakCount);
        v("InCombo", InCombo);
        v("ComboCount", ComboCount);
        v("InBadMoveStreak", InBadMoveStreak);
        v("BadMoveStreakCount", BadMoveStreakCount);
        v("InFlip", InFlip);
        v("IsStockFlipAll", IsStockFlipAll);
        v("ReceiveTimes", ReceiveTimes);
        v("LastTapTime", LastTapTime);
        v("ComboBreakCount", ComboBreakCount);
        v("F1", F1);
        v("F2", F2);
        v("F3", F3);
        v("F4", F4);
        v("T1", T1);
        v("T1up", T1up);
        v("T2", T2);
        v("T2up", T2up);
        v("T3", T3);
        v("T3up", T3up);
        v("T4", T4);
        v("T4up", T4up);
        v("T5", T5);
        v("T5up", T5up);
        v("T6", T6);
        v("T6up", T6up);
        v("T7", T7);
        v("T7up", T7up);
        v("S", S);
        v("W", W);
        v("ComboList", ComboList);
        v("UndoActions", UndoActions);
        v("LastHintStep", LastHintStep);
        v("LastHintTime", LastHintTime);
        v("LastUndoStep", LastUndoStep);
        v("LastUndoTime", LastUndoTime);
        v("DragCount", DragCount);
        v("ClickCount", ClickCount);
        v("BadMoveCount", BadMoveCount);
        v("DiffScore", DiffScore);
        v("DiffMove", DiffMove);
    }
};
