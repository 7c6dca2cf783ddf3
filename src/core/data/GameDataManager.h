#pragma once

#include <optional>
#include <string>

#include "core/data/GameStatisticsData.h"
#include "core/data/PlayerSaveData.h"

// The player's counters and per-draw-mode statistics. Every change writes the file "player" at once.
// A draw mode of 0 is draw-1, any other value draw-3. Comparisons for bests are strict.
class GameDataManager {
public:
    static GameDataManager& Instance();

    void Init(PlayerSaveData& record) { _data = &record; }
    void Save();

    int GetGameCount() const { return _data->PlayCount; }
    void AddGameCount();
    bool IsFirstGame() const { return _data->PlayCount == 0; }
    int GetNewGameCount() const { return _data->NewGameCount; }
    void AddNewGameCount();
    void SetNewGameCount(int count);
    int GetTodayGameCount() const { return _data->TodayPlayCount; }
    void AddTodayGameCount();
    void ResetToday();
    int GetWinGameCount() const { return _data->WinGameCount; }
    void AddWinGameCount();
    int GetPlayerClickCount() const { return _data->PlayerClickCount; }
    void AddPlayerClickCount();
    int GetTotalAdCount() const { return _data->TotalAdCount; }
    void AddTotalAddCount();
    const std::optional<std::string>& GetSeedId() const { return _data->SeedId; }
    void SetSeedId(std::optional<std::string> id);

    bool IsNewBestScore(int score) const { return score > _data->BestScore; }
    bool IsNewBestMove(int moves) const { return moves < _data->BestMove; }
    bool IsNewBestTime(int seconds) const { return seconds < _data->BestTime; }
    void UpdateBestScore(int score);
    void UpdateBestMove(int moves);
    void UpdateBestTime(int seconds);

    int GetAllScore();
    GameStatistics& GetStatistics(int mode);
    // A won hand.
    void AddStatistics(int mode, int score, int moves, int seconds);
    // A lost hand.
    void AddStatistics(int mode);
    GameStatisticsData GetStatisticsData(int mode);
    void ResetStatistics(int mode);

    PlayerSaveData* _data = nullptr;
};
