/*
 * Finds a seed row by id, passes its text to the subclass's Decode and returns the shared
 * tableConfig by reference. Subclasses supply the format, the default seed and the choice between
 * duplicate rows. A missing row is no error: the default seed is decoded instead.
 */
#include "game/deal/LoadRoundTableBase.h"

#include <algorithm>

std::string LoadRoundTableBase::LoadJson(const std::string& tableId) {
    const auto matches = [&](const RoundTableData& row) { return row.TableId == tableId; };
    const RoundTableData* row = nullptr;
    if (TakesLastRow()) {
        const auto found = std::find_if(originDataList.rbegin(), originDataList.rend(), matches);
        if (found != originDataList.rend()) row = &*found;
    } else {
        const auto found = std::find_if(originDataList.begin(), originDataList.end(), matches);
        if (found != originDataList.end()) row = &*found;
    }
    if (row == nullptr) return std::string(DefaultSeed());
    tableConfig.WinningRate = row->WinningRate;
    return row->Seed;
}

GameTableConfig& LoadRoundTableBase::LoadData(const std::string& tableId) {
    // Clearing comes first because LoadJson stores WinningRate in tableConfig.
    tableConfig.Clear();
    const std::string seed = LoadJson(tableId);
    Decode(tableId, seed);
    return tableConfig;
}

GameTableConfig& LoadRoundTableBase::LoadDefault() {
    tableConfig.Clear();
    Decode({}, DefaultSeed());
    return tableConfig;
}

CardPos LoadRoundTableBase::ColumnOrderPos(int index) {
    // Column c holds c + 1 cards, so each pass takes off one whole column: index 4 becomes 3, then
    // 1, giving column 2, card 1.
    int column = 0;
    while (index > column) index -= ++column;
    return {column, index};
}
