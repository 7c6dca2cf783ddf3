/*
 * Resets a pooled undo record; From and To survive it, so read them only after a move undo.
 */
#include "rules/UndoRet.h"

void UndoRet::OnSpawn() {
    Action = {};
    Type = EUndoType::None;
    HasUndo = false;
    MoveCount = 0;
    Score = 0;
    Time = 0;
    LastUndoStep = 0;
    LastUndoTime = 0;
    Draw.Clear();
    Move.Clear();
    ConditionValue.reset();
    ConditionOnlyValueChange = false;
    GameId.clear();
    PrewinningRate.clear();
    SeedId.clear();
}
