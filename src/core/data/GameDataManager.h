#pragma once

#include "core/data/PlayerSaveData.h"

// Player data and statistics over the player record.
class GameDataManager {
public:
    static GameDataManager& Instance();

    PlayerSaveData* _data = nullptr;
};
