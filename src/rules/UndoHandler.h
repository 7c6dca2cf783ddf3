#pragma once

#include <vector>

#include "core/data/ActionRecord.h"
#include "core/data/InGameSaveData.h"
#include "core/utils/Saturating.h"
#include "rules/DrawRet.h"
#include "rules/MoveRet.h"

// The undo stack of the hand (unbounded; the last entry is the top) and the count of undos.
class UndoHandler {
public:
    UndoHandler() { _actionRecords.reserve(64); }

    void RecordMove(const MoveRet& moveRet);
    void RecordDraw(const DrawRet& drawRet);
    bool HasUndo() const { return !_actionRecords.empty(); }
    // The top record, or the zero record.
    ActionRecord GetLastMove() const { return _actionRecords.empty() ? ActionRecord{} : _actionRecords.back(); }
    // Takes the top record off; false with the zero record when the stack is empty.
    bool GetUndoAction(ActionRecord& action);
    int GetUndoCount() const { return _undoTimes; }
    void AddUndoCount() { SaturatingIncrement(_undoTimes); }

    void Load(const InGameSaveData& record);
    void Save(InGameSaveData& record) const;
    // Empties the stack; the count stays until the next Load.
    void Clear() { _actionRecords.clear(); }

private:
    int _undoTimes = 0;
    std::vector<ActionRecord> _actionRecords;
};
