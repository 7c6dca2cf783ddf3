#pragma once

#include <optional>
#include <string>

#include "core/data/GameStatistics.h"

// The player's long-lived counters (save file "player"); changed through GameDataManager.
struct PlayerSaveData {
    int BestScore = 0;
    int BestMove = GameStatistics::Unset;
    int BestTime = GameStatistics::Unset;  // seconds
    std::optional<std::string> SeedId;     // of the next classic deal
    int PlayCount = 0;
    int NewGameCount = 0;
    int TodayPlayCount = 0;
    int WinGameCount = 0;
    int PlayerClickCount = 0;
    std::optional<GameStatistics> Draw1;  // absent until Check
    std::optional<GameStatistics> Draw3;
    int TotalAdCount = 0;

    // Creates a missing statistics block in its reset state and brings a count below 0 (which no
    // play makes) to 0, one log line naming the field, so the counts' sums cannot overflow.
    void Check();

    template <class V>
    void Fields(V& v) {
        v("BestScore", BestScore);
        v("BestMove", BestMove);
        v("BestTime", BestTime);
        v("SeedId", SeedId);
        v("PlayCount", PlayCount);
        v("NewGameCount", NewGameCount);
        v("TodayPlayCount", TodayPlayCount);
        v("WinGameCount", WinGameCount);
        v("PlayerClickCount", PlayerClickCount);
        v("Draw1", Draw1);
        v("Draw3", Draw3);
        v("TotalAdCount", TotalAdCount);
    }
};
