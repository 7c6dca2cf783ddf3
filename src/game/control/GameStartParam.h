#pragma once

#include "core/data/InGameSaveData.h"
#include "rules/EGameMode.h"
#include "rules/WinCondition.h"

// What a new hand is started with: the record to play, its goal and its mode.
struct GameStartParam {
    ::WinCondition winCondition;
    // The level manager's live record; it outlives the start.
    InGameSaveData* Data = nullptr;
    ::EGameMode EGameMode = ::EGameMode::Classic;
};
