/*
 * Resets a start record when it is loaned; its board is emptied on despawn.
 */
#include "rules/StartRet.h"

void StartRet::OnSpawn() {
    Move = 0;
    Score = 0;
    Time = 0;
    IsNeedStartAni = false;
    HasUndo = false;
    EGameMode = ::EGameMode::Classic;
    WinCondition.Type = ConditionEnum::Win;
    ConditionValue.reset();
}
