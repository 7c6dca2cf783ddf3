#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/data/TorvelSeedTriggerData.h"
#include "game/deal/SeedState.h"

// The adaptive deal pick after the guide games. The distribute value, kept between 3 and 9, names the
// column the next deal is drawn from: one up after a win, two down after a loss, wrapping at the ends,
// and the pick after a wrap comes from column 4. Every tenth pick is a dead deal and leaves the
// record alone. Each change of the record is saved at once.
class TorvelSeedPresenter {
public:
    static constexpr int initSeedValue = 6;
    static constexpr int triggerLow = 3;
    static constexpr int triggerHigh = 9;
    static constexpr int reverseNext = 4;

    static TorvelSeedPresenter& Instance();
    void ResetForTests();

    // The dead-deal period.
    int definitelyDead() const { return 10; }

    void OnInit(std::vector<TableTorvelSeedConfig> rows, TorvelSeedTriggerData& record);
    int GetDistributeValue() const { return data->DistributeValue; }

    // The deal of game `n` (counted from the first game, guide games included) after a hand ending
    // with `state`. Nothing when the column has no seed id; the deal creation then falls back.
    std::optional<std::string> LoadTableSeedId(int n, SeedState state);
    // A seed id of the distribute value's column (Round6 while the value is 0 or outside 3..9).
    std::optional<std::string> LoadRandomSeed() const;
    std::optional<std::string> LoadDeadSeed() const;
    void AddDistribute(int step);
    void ReduceDistribute(int step);

    // The save manager's record until OnInit lends one.
    TorvelSeedTriggerData* data;
    std::vector<TableTorvelSeedConfig> SeedConfigs;

private:
    TorvelSeedPresenter();
    void Save() const;
    // A value a step cannot start from (a fresh or tampered record) starts from the initial value.
    void NormaliseBeforeStep();
};
