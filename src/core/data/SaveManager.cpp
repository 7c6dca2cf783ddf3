/*
 * Reads the save records into memory at start, writes each back on request and can delete all
 * their files. Every path goes through JsonExt by key, and LoadData gives each load a default
 * record to fall back on. A new record needs its key in SaveKeys, a load in LoadData and a save
 * method of its own.
 */
#include "core/data/SaveManager.h"

#include "core/data/JsonExt.h"

SaveManager& SaveManager::Instance() {
    static SaveManager manager;
    return manager;
}

namespace {

constexpr const char* SaveKeys[] = {SaveManager::SaveKeyInGame, SaveManager::SaveKeyPlayer,
                                    SaveManager::SaveKeyInfo,   SaveManager::SaveKeyGlobal,
                                    SaveManager::SaveKeySeed,   SaveManager::SaveKeyJourney};

}  // namespace

void SaveManager::LoadData() {
    for (const char* key : SaveKeys) JsonExt::RemoveTemporaries(key);
    // The leading :: is needed because the member of the same name hides the type inside the
    // class.
    InGameSaveData = JsonExt::SafeLoad(SaveKeyInGame, ::InGameSaveData{});
    PlayerSaveData = JsonExt::SafeLoad(SaveKeyPlayer, ::PlayerSaveData{});
    SaveInfoSaveData = JsonExt::SafeLoad(SaveKeyInfo, ::SaveInfoSaveData{});
    GlobalSaveData = JsonExt::SafeLoad(SaveKeyGlobal, ::GlobalSaveData{});
    SeedData = JsonExt::SafeLoad(SaveKeySeed, TorvelSeedTriggerData{});
    JourneyData = JsonExt::SafeLoad(SaveKeyJourney, Modules::Journey::Config::Data::JourneyData{});
    PlayerSaveData.Check();
}

void SaveManager::SaveInGameData() { JsonExt::SafeSave(InGameSaveData, SaveKeyInGame); }
void SaveManager::SavePlayerData() { JsonExt::SafeSave(PlayerSaveData, SaveKeyPlayer); }
void SaveManager::SaveInfoData() { JsonExt::SafeSave(SaveInfoSaveData, SaveKeyInfo); }
void SaveManager::SaveGlobalData() { JsonExt::SafeSave(GlobalSaveData, SaveKeyGlobal); }
void SaveManager::SaveSeedData() { JsonExt::SafeSave(SeedData, SaveKeySeed); }
void SaveManager::SaveJourneyData() { JsonExt::SafeSave(JourneyData, SaveKeyJourney); }

void SaveManager::DeleteAll() {
    // The records in memory stay as they are, so a later save writes its file again.
    for (const char* key : SaveKeys) JsonExt::SafeDelete(key);
}
