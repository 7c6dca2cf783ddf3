#pragma once

#include "core/data/GlobalSaveData.h"
#include "core/data/InGameSaveData.h"
#include "core/data/JourneyData.h"
#include "core/data/PlayerSaveData.h"
#include "core/data/SaveInfoSaveData.h"
#include "core/data/TorvelSeedTriggerData.h"

// Owns the six save records for the whole run and writes each to its file when asked. The records
// keep their addresses, so users may hold references to them.
class SaveManager {
public:
    static constexpr const char* SaveKeyInGame = "ingame";
    static constexpr const char* SaveKeyPlayer = "player";
    static constexpr const char* SaveKeyInfo = "info";
    static constexpr const char* SaveKeyGlobal = "global";
    static constexpr const char* SaveKeySeed = "seed";
    static constexpr const char* SaveKeyJourney = "journey";

    static SaveManager& Instance();

    void Init() { LoadData(); }
    // Removes what interrupted saves left, then loads the six files in key order; a missing or
    // unreadable file gives its default record.
    void LoadData();

    void SaveInGameData();
    void SavePlayerData();
    void SaveInfoData();
    void SaveGlobalData();
    void SaveSeedData();
    void SaveJourneyData();

    static void DeleteAll();

    ::InGameSaveData InGameSaveData;
    ::PlayerSaveData PlayerSaveData;
    ::SaveInfoSaveData SaveInfoSaveData;
    ::GlobalSaveData GlobalSaveData;
    TorvelSeedTriggerData SeedData;
    Modules::Journey::Config::Data::JourneyData JourneyData;
};
