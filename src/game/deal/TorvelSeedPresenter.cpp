/*
 * Picks the next adaptive seed by stepping a saved difficulty value and drawing at random from the
 * column it names. LoadTableSeedId first handles dead deals, then updates the record, and draws
 * last, so the draw uses the new value. The record is borrowed through a pointer and shared with
 * the save manager until OnInit replaces it. A wrap sets IsReverse, which the next ordinary pick
 * consumes.
 */
#include "game/deal/TorvelSeedPresenter.h"

#include "core/data/SaveManager.h"
#include "game/deal/GuideSeedManager.h"
#include "platform/engine/Random.h"

namespace {

using Column = std::string TableTorvelSeedConfig::*;

// The column of a distribute value. 0 (no adaptive pick yet) and any value outside 3..9 (a tampered
// record) read Round6, so no pick falls back for want of a column.
Column ColumnOf(int value) {
    switch (value) {
    case 3: return &TableTorvelSeedConfig::Round3;
    case 4: return &TableTorvelSeedConfig::Round4;
    case 5: return &TableTorvelSeedConfig::Round5;
    case 7: return &TableTorvelSeedConfig::Round7;
    case 8: return &TableTorvelSeedConfig::Round8;
    case 9: return &TableTorvelSeedConfig::Round9;
    default: return &TableTorvelSeedConfig::Round6;
    }
}

// A uniform pick among the column's non-empty cells, in row order.
std::optional<std::string> PickFrom(const std::vector<TableTorvelSeedConfig>& rows, Column column) {
    std::vector<const std::string*> candidates;
    for (const auto& row : rows) {
        // Pointers avoid copying the cells; they stay valid because rows is not changed before the
        // chosen one is copied out.
        if (!(row.*column).empty()) candidates.push_back(&(row.*column));
    }
    if (candidates.empty()) return std::nullopt;
    return *candidates[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace

TorvelSeedPresenter& TorvelSeedPresenter::Instance() {
    static TorvelSeedPresenter presenter;
    return presenter;
}

TorvelSeedPresenter::TorvelSeedPresenter() : data(&SaveManager::Instance().SeedData) {}

void TorvelSeedPresenter::ResetForTests() { *this = TorvelSeedPresenter(); }

// The rows are taken over, but the record is only pointed to, so it must outlive its use here.
void TorvelSeedPresenter::OnInit(std::vector<TableTorvelSeedConfig> rows, TorvelSeedTriggerData& record) {
    SeedConfigs = std::move(rows);
    data = &record;
}

std::optional<std::string> TorvelSeedPresenter::LoadTableSeedId(int n, SeedState state) {
    // Picks are counted after the loaded guide rows: with five rows, game 6 gives r = 1 and game
    // 15 gives r = 10, a dead deal. The r != 0 test is needed because 0 is also a multiple of 10.
    const int r = n - GuideSeedManager::Instance().seedCount();
    // Returning here skips the result of the last hand, and a pending IsReverse waits for the next
    // pick.
    if (r != 0 && r % definitelyDead() == 0) return LoadDeadSeed();

    // The first adaptive pick starts from the initial value whatever the state says.
    if (r == 1) {
        data->DistributeValue = initSeedValue;
        Save();
    } else if (data->IsReverse) {
        // The pick after a wrap ignores the win or loss; clearing the flag makes it happen once.
        data->IsReverse = false;
        data->DistributeValue = reverseNext;
        Save();
    } else if (state == SeedState::Lose) {
        NormaliseBeforeStep();
        ReduceDistribute(2);
    } else if (state == SeedState::Win) {
        NormaliseBeforeStep();
        // TriggerValue decides which way a win moves: at value 6, a trigger of 5 steps up to 7,
        // while a trigger of 6 steps down to 5. An Init state reaches neither step and redraws
        // from the current column.
        if (data->TriggerValue < data->DistributeValue)
            AddDistribute(1);
        else
            ReduceDistribute(1);
    }
    return LoadRandomSeed();
}

std::optional<std::string> TorvelSeedPresenter::LoadRandomSeed() const {
    return PickFrom(SeedConfigs, ColumnOf(data->DistributeValue));
}

std::optional<std::string> TorvelSeedPresenter::LoadDeadSeed() const {
    return PickFrom(SeedConfigs, &TableTorvelSeedConfig::RoundFail);
}

void TorvelSeedPresenter::AddDistribute(int step) {
    const int s = data->DistributeValue + step;
    // The top is reached before it wraps: 8 + 1 stops at 9, and only a further step from 9 goes to
    // 3 and sets IsReverse.
    if (s < triggerHigh) {
        data->DistributeValue = s;
    } else if (data->DistributeValue == triggerHigh) {
        data->DistributeValue = triggerLow;
        data->IsReverse = true;
    } else {
        data->DistributeValue = triggerHigh;
    }
    Save();
}

void TorvelSeedPresenter::ReduceDistribute(int step) {
    const int s = data->DistributeValue - step;
    // Overshooting stops at the bottom first: from 4, a step of 2 gives 3, not 2. Only a step from
    // 3 itself wraps to 9, so this pick uses Round9 and the reverse follows.
    if (s > triggerLow) {
        data->DistributeValue = s;
    } else if (data->DistributeValue == triggerLow) {
        data->DistributeValue = triggerHigh;
        data->IsReverse = true;
    } else {
        data->DistributeValue = triggerLow;
    }
    Save();
}

void TorvelSeedPresenter::NormaliseBeforeStep() {
    // Without this, a loss from 0 would land on 3 instead of stepping from 6 to 4. Nothing is
    // saved here because the step that follows saves.
    if (data->DistributeValue < triggerLow || data->DistributeValue > triggerHigh)
        data->DistributeValue = initSeedValue;
}

void TorvelSeedPresenter::Save() const { SaveManager::Instance().SaveSeedData(); }
