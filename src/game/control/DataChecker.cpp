#include "game/control/DataChecker.h"

#include <string>

#include "core/data/GameDataManager.h"
#include "game/control/LevelMapHelper.h"
#include "game/deal/MapManager.h"
#include "game/rules/Solitaire.h"
#include "platform/engine/Log.h"

void DataChecker::CheckData(InGameSaveData& record) {
    const bool hasSeedId = record.SeedId.has_value() && !record.SeedId->empty();
    if (hasSeedId && record.HasFullDeck()) {
        if (!UndoListReplays(record)) {
            platform::Log::Error("Saved undo list of " + std::to_string(record.UndoActions.size()) +
                                      " actions does not replay on the saved board; dropped");
            record.UndoActions.clear();
        }
        return;
    }
    auto& data = GameDataManager::Instance();
    LevelMapHelper::CreateGame(MapManager::Instance().CreateMap(data.GetNewGameCount()), data.GetTodayGameCount(),
                               record);
}

bool DataChecker::UndoListReplays(const InGameSaveData& record) {
    Solitaire board;
    board.Load(record);
    InGameSaveData piles;
    for (auto action = record.UndoActions.rbegin(); action != record.UndoActions.rend(); ++action) {
        // Each step must be one the board can take back: an entry it refuses belongs to another board.
        const auto wastes = board.GetWastes().size();
        if (action->Type == EActionType::Draw && action->IsDrawFlip) {
            if (wastes != 0 || board.GetStockCount() == 0) return false;
            board.UndoDrawFlip();
        } else if (action->Type == EActionType::Draw) {
            if (action->DrawCount < 0 || static_cast<std::size_t>(action->DrawCount) > wastes) return false;
            board.UndoDraw(action->DrawCount);
        } else if (action->Type == EActionType::Move) {
            if (board.UndoMove(action->Move, action->IsMoveFlip) == PokerCard{}) return false;
        } else {
            return false;
        }
        board.Save(piles);
        if (!piles.HasFullDeck()) return false;
    }
    return true;
}
