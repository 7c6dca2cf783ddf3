// The six save records, as the game loads them at start: the first byte picks the file the rest of
// the input becomes, the other five are missing. Whatever the file holds, loading gives records that
// save and load again unchanged; and the hand the start-up repair keeps can be undone to the first
// deal with every card still on the board once.
#include <string>

#include "core/data/GameDataManager.h"
#include "core/data/SaveManager.h"
#include "fuzz/FuzzSupport.h"
#include "game/control/DataChecker.h"
#include "game/control/SolGameHandler.h"
#include "platform/engine/FileIO.h"
#include "platform/json/JsonRecord.h"

namespace {

constexpr const char* kKeys[] = {SaveManager::SaveKeyInGame, SaveManager::SaveKeyPlayer, SaveManager::SaveKeyInfo,
                                 SaveManager::SaveKeyGlobal, SaveManager::SaveKeySeed,   SaveManager::SaveKeyJourney};

std::string AllRecords(const SaveManager& saves) {
    return platform::JsonToText(saves.InGameSaveData) + platform::JsonToText(saves.PlayerSaveData) +
           platform::JsonToText(saves.SaveInfoSaveData) + platform::JsonToText(saves.GlobalSaveData) +
           platform::JsonToText(saves.SeedData) + platform::JsonToText(saves.JourneyData);
}

void SaveAll(SaveManager& saves) {
    saves.SaveInGameData();
    saves.SavePlayerData();
    saves.SaveInfoData();
    saves.SaveGlobalData();
    saves.SaveSeedData();
    saves.SaveJourneyData();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const unsigned file = fuzz::Pick(data, size, std::size(kKeys));
    const auto& dir = fuzz::DataDir::Fresh();
    platform::WriteFileAtomic(dir / (std::string(kKeys[file]) + ".dat"), fuzz::Text(data, size));

    auto& saves = SaveManager::Instance();
    saves.LoadData();
    const std::string loaded = AllRecords(saves);
    SaveAll(saves);
    saves.LoadData();
    if (AllRecords(saves) != loaded) fuzz::Fail("the records changed on saving and loading again");

    GameDataManager::Instance().Init(saves.PlayerSaveData);
    DataChecker::CheckData(saves.InGameSaveData);
    SolGameHandler hand;
    hand.Clear();
    hand.Load(saves.InGameSaveData, WinCondition());
    UndoRet undo;
    do hand.Undo(undo);
    while (undo.UndoSuccess);
    InGameSaveData board;
    hand.Save(board);
    if (!board.HasFullDeck()) fuzz::Fail("undoing every saved action did not leave every card once");
    return 0;
}
