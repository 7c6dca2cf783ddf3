/*
 * Keeps undo records as a stack: each move or draw pushes one, and an undo pops the newest.
 * Popping leaves the undo count alone; the caller raises it through AddUndoCount.
 */
#include "rules/UndoHandler.h"

void UndoHandler::RecordMove(const MoveRet& moveRet) {
    // The flag notes that the move also turned a card up, so an undo can tell to turn it down.
    _actionRecords.emplace_back(moveRet.Move, moveRet.Result.Type == EMoveResultType::MoveAndFlipOn, moveRet.ComboAdded,
                                moveRet.StreakAdded, moveRet.AddedScore);
}

void UndoHandler::RecordDraw(const DrawRet& drawRet) {
    _actionRecords.emplace_back(drawRet.IsFullFlip, static_cast<int>(drawRet.DrawCards.size()), drawRet.ComboAdded,
                                drawRet.StreakAdded);
}

bool UndoHandler::GetUndoAction(ActionRecord& action) {
    if (_actionRecords.empty()) {
        // Overwrites whatever the caller passed in, so no stale action survives a failed call.
        action = {};
        return false;
    }
    action = _actionRecords.back();
    _actionRecords.pop_back();
    return true;
}

void UndoHandler::Load(const InGameSaveData& record) {
    _undoTimes = record.UndoTimes;
    _actionRecords.assign(record.UndoActions.begin(), record.UndoActions.end());
}

void UndoHandler::Save(InGameSaveData& record) const {
    record.UndoTimes = _undoTimes;
    record.UndoActions.assign(_actionRecords.begin(), _actionRecords.end());
}
