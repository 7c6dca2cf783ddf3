#pragma once

#include "core/data/GlobalSaveData.h"
#include "core/data/PlayerSaveData.h"

// Owns the save records and their files.
class SaveManager {
public:
    static SaveManager& Instance();

    // Loads the six save files.
    void Init();
    static void SaveGlobalData();

    static inline ::PlayerSaveData PlayerSaveData;
    static inline ::GlobalSaveData GlobalSaveData;
};
