#pragma once

#include <optional>
#include <string>

#include "core/pool/IPoolObj.h"
#include "rules/BoardInfo.h"
#include "rules/EGameMode.h"
#include "rules/WinCondition.h"

// What the Start state shows: the board and the counters of the hand.
class StartRet : public Utils::ObjectPool::IPoolObj {
public:
    void OnSpawn() override;
    void OnDespawn() override { BoardInfo.Clear(); }

    // Owned by the record; filled once per loan.
    ::BoardInfo BoardInfo;
    // Play the deal animation: the hand was never played.
    bool IsNeedStartAni = false;
    bool HasUndo = false;
    ::EGameMode EGameMode = ::EGameMode::Classic;
    ::WinCondition WinCondition;
    std::optional<std::string> ConditionValue;
    int Move = 0;
    int Score = 0;
    // Whole seconds.
    int Time = 0;
};
