#pragma once

// The ten figures of one draw mode shown on the statistics panel.
struct GameStatisticsData {
    float GamesCount = 0;
    float GameWon = 0;
    float HighestScore = 0;
    float AverageScore = 0;
    int ShortestWinningTime = 0;  // seconds
    int AverageWinningTime = 0;   // seconds
    float FewestWinningMoves = 0;
    float AverageWinningMoves = 0;
    float CurrentWinningMoves = 0;  // the current win streak
    float LongestWinningMoves = 0;  // the longest win streak
};
