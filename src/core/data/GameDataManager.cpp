/*
 * Updates the player's counters, bests and per-mode statistics in the one record that Init binds,
 * so Init must run before anything else here. Changes are made in place and followed by Save,
 * which hands over to SaveManager. Finished hands go through one of the two AddStatistics
 * overloads, and GetStatisticsData later turns those totals into averages and display figures.
 */
#include "core/data/GameDataManager.h"

#include <algorithm>

#include "core/data/SaveManager.h"
#include "core/utils/Saturating.h"

GameDataManager& GameDataManager::Instance() {
    static GameDataManager manager;
    return manager;
}

void GameDataManager::Save() { SaveManager::Instance().SavePlayerData(); }

void GameDataManager::AddGameCount() {
    SaturatingIncrement(_data->PlayCount);
    Save();
}

void GameDataManager::AddNewGameCount() {
    SaturatingIncrement(_data->NewGameCount);
    Save();
}

void GameDataManager::SetNewGameCount(int count) {
    _data->NewGameCount = count;
    Save();
}

void GameDataManager::AddTodayGameCount() {
    SaturatingIncrement(_data->TodayPlayCount);
    Save();
}

void GameDataManager::ResetToday() {
    _data->TodayPlayCount = 0;
    Save();
}

void GameDataManager::AddWinGameCount() {
    SaturatingIncrement(_data->WinGameCount);
    Save();
}

void GameDataManager::AddPlayerClickCount() {
    SaturatingIncrement(_data->PlayerClickCount);
    Save();
}

void GameDataManager::AddTotalAddCount() {
    SaturatingIncrement(_data->TotalAdCount);
    Save();
}

void GameDataManager::SetSeedId(std::optional<std::string> id) {
    _data->SeedId = std::move(id);
    Save();
}

void GameDataManager::UpdateBestScore(int score) {
    // A score that only equals the best stops here, so neither the record nor the file is touched.
    if (!IsNewBestScore(score)) return;
    _data->BestScore = score;
    Save();
}

void GameDataManager::UpdateBestMove(int moves) {
    // BestMove starts at the largest int, so a first result below that counts as a new best
    // without a special case.
    if (!IsNewBestMove(moves)) return;
    _data->BestMove = moves;
    Save();
}

void GameDataManager::UpdateBestTime(int seconds) {
    if (!IsNewBestTime(seconds)) return;
    _data->BestTime = seconds;
    Save();
}

int GameDataManager::GetAllScore() { return SaturatingAdd(GetStatistics(0).TotalScore, GetStatistics(1).TotalScore); }

GameStatistics& GameDataManager::GetStatistics(int mode) {
    // A record bound without its load-time check still has both blocks.
    _data->Check();
    // Check has just filled both optionals, so the dereference is valid. The reference goes
    // straight into the bound record, and changes made through it are what Save later writes.
    return mode == 0 ? *_data->Draw1 : *_data->Draw3;
}

// The win overload adds to the totals that the averages are later divided from, so score, moves
// and seconds must all belong to the same won hand.
void GameDataManager::AddStatistics(int mode, int score, int moves, int seconds) {
    auto& stats = GetStatistics(mode);
    SaturatingIncrement(stats.GameCount);
    SaturatingIncrement(stats.WinCount);
    stats.HighestScore = std::max(stats.HighestScore, score);
    stats.TotalScore = SaturatingAdd(stats.TotalScore, score);
    // Reset sets the shortest values to the largest int, which lets min take the first win's
    // figure.
    stats.ShortestMove = std::min(stats.ShortestMove, moves);
    stats.TotalMove = SaturatingAdd(stats.TotalMove, moves);
    stats.ShortestTime = std::min(stats.ShortestTime, seconds);
    stats.TotalTime = SaturatingAdd(stats.TotalTime, seconds);
    // LongestWinStreak is left alone here; a running streak is folded into it only when a loss
    // ends it.
    SaturatingIncrement(stats.WinStreak);
    Save();
}

void GameDataManager::AddStatistics(int mode) {
    auto& stats = GetStatistics(mode);
    SaturatingIncrement(stats.GameCount);
    // This must come before the streak is zeroed, or the run that just ended would be lost. With a
    // streak of 5 and a longest of 3, the longest becomes 5.
    stats.LongestWinStreak = std::max(stats.LongestWinStreak, stats.WinStreak);
    stats.WinStreak = 0;
    Save();
}

GameStatisticsData GameDataManager::GetStatisticsData(int mode) {
    const auto& stats = GetStatistics(mode);
    GameStatisticsData data;
    data.GamesCount = static_cast<float>(stats.GameCount);
    // A count from a tampered file below one has no averages (and INT_MIN / -1 would trap).
    if (stats.WinCount <= 0) return data;
    data.GameWon = static_cast<float>(stats.WinCount);
    data.HighestScore = static_cast<float>(stats.HighestScore);
    // Both operands are int, so the average drops its fraction before the cast: 250 points over 3
    // wins shows 83.
    data.AverageScore = static_cast<float>(stats.TotalScore / stats.WinCount);
    data.ShortestWinningTime = stats.ShortestTime;
    data.AverageWinningTime = stats.TotalTime / stats.WinCount;
    data.FewestWinningMoves = static_cast<float>(stats.ShortestMove);
    data.AverageWinningMoves = static_cast<float>(stats.TotalMove / stats.WinCount);
    data.CurrentWinningMoves = static_cast<float>(stats.WinStreak);
    // The stored longest run lags behind a streak still in progress, so the larger of the two is
    // shown.
    data.LongestWinningMoves = static_cast<float>(std::max(stats.WinStreak, stats.LongestWinStreak));
    return data;
}

void GameDataManager::ResetStatistics(int mode) {
    GetStatistics(mode).Reset();
    Save();
}
