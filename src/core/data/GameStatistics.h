#pragma once

#include <limits>

// Statistics of one draw mode, nested in the player record. A plain-constructed one (as the reader
// makes before filling it) is all zero; Reset gives the state a new player starts from.
struct GameStatistics {
    static constexpr int Unset = std::numeric_limits<int>::max();

    int GameCount = 0;  // hands finished, won or lost
    int WinCount = 0;
    int HighestScore = 0;
    int TotalScore = 0;    // over won hands
    int ShortestTime = 0;  // seconds
    int TotalTime = 0;     // seconds, over won hands
    int ShortestMove = 0;
    int TotalMove = 0;  // over won hands
    int WinStreak = 0;
    int LongestWinStreak = 0;  // longest run recorded when a run ended

    void Reset() { *this = GameStatistics{.ShortestTime = Unset, .ShortestMove = Unset}; }

    template <class V>
    void Fields(V& v) {
        v("GameCount", GameCount);
        v("WinCount", WinCount);
        v("HighestScore", HighestScore);
        v("TotalScore", TotalScore);
        v("ShortestTime", ShortestTime);
        v("TotalTime", TotalTime);
        v("ShortestMove", ShortestMove);
        v("TotalMove", TotalMove);
        v("WinStreak", WinStreak);
        v("LongestWinStreak", LongestWinStreak);
    }
};
