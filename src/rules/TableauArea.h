#pragma once

#include <array>

#include "core/data/InGameSaveData.h"
#include "rules/BoardInfo.h"
#include "rules/CardSet.h"
#include "rules/TableauSlot.h"

// The seven tableau columns and the cards turned up in them.
class TableauArea {
public:
    static constexpr int ColumnCount = 7;

    // The column at `index` clamped to 0..6.
    TableauSlot& GetSlot(int index) { return _slots[Clamp(index)]; }
    const TableauSlot& GetSlot(int index) const { return _slots[Clamp(index)]; }

    void Load(const InGameSaveData& record);
    void Save(InGameSaveData& record) const;
    void Clear();
    void CreateBoardInfo(BoardInfo& boardInfo) const;

    // Every card turned up during play and every face-up card at load; cleared only with the board.
    CardSet ShowedCards;

private:
    static int Clamp(int index) { return index < 0 ? 0 : index >= ColumnCount ? ColumnCount - 1 : index; }

    std::array<TableauSlot, ColumnCount> _slots;
};
