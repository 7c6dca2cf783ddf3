#include "game/control/DataChecker.h"

#include "core/data/GameDataManager.h"
#include "game/control/LevelMapHelper.h"
#include "game/deal/MapManager.h"

void DataChecker::CheckData(InGameSaveData& record) {
    const bool hasSeedId = record.SeedId.has_value() && !record.SeedId->empty();
    if (hasSeedId && record.HasFullDeck()) return;
    auto& data = GameDataManager::Instance();
    LevelMapHelper::CreateGame(MapManager::Instance().CreateMap(data.GetNewGameCount()), data.GetTodayGameCount(),
                               record);
}
