#include "game/control/DataChecker.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/data/GameDataManager.h"
#include "core/data/JsonExt.h"
#include "core/data/SaveManager.h"
#include "game/control/LevelMapHelper.h"
#include "game/deal/MapManager.h"
#include "rules/Solitaire.h"
#include "platform/engine/Log.h"

namespace {

constexpr int IntMax = std::numeric_limits<int>::max();

// Keeps the saved file the hand was read from, so the save that follows the repair cannot destroy it.
void KeepSavedHandAside(const std::string& what) {
    const auto aside = JsonExt::KeepAside(SaveManager::SaveKeyInGame);
    platform::Log::Error(what + (aside ? "; the file is kept as " + *aside : std::string()));
}

// Clamps each value to [low, high]; one line naming the field when any was outside.
class RangeCheck {
public:
    void operator()(const char* field, int& value, int low, int high) {
        if (value >= low && value <= high) return;
        Report(field, std::to_string(value) + " outside " + std::to_string(low) + ".." + std::to_string(high));
        value = std::clamp(value, low, high);
    }
    // For the entries of a list: `count` of them were outside and have been clamped.
    void Entries(const char* field, int count) {
        if (count > 0) Report(field, std::to_string(count) + " entries out of range");
    }

private:
    static void Report(const char* field, const std::string& what) {
        platform::Log::Warning(std::string("Saved hand: ") + field + " " + what + ", brought into range");
    }
};

int ClampEach(std::vector<int>& values, int low, int high) {
    int outside = 0;
    for (int& value : values) {
        if (value >= low && value <= high) continue;
        value = std::clamp(value, low, high);
        ++outside;
    }
    return outside;
}

}  // namespace

void DataChecker::CheckData(InGameSaveData& record) {
    const bool hasSeedId = record.SeedId.has_value() && !record.SeedId->empty();
    if (hasSeedId && record.HasFullDeck()) {
        if (!UndoListReplays(record)) {
            KeepSavedHandAside("Saved undo list of " + std::to_string(record.UndoActions.size()) +
                               " actions does not replay on the saved board; dropped");
            record.UndoActions.clear();
        }
        BringIntoRange(record);
        return;
    }
    // A default record (no file, or one already kept aside as unreadable) has nothing to keep.
    if (JsonExt::Exists(SaveManager::SaveKeyInGame)) {
        KeepSavedHandAside(hasSeedId ? "Saved hand does not hold the 52 cards once; a new hand is dealt"
                                     : "Saved hand has no seed id; a new hand is dealt");
    }
    auto& data = GameDataManager::Instance();
    LevelMapHelper::CreateGame(MapManager::Instance().CreateMap(data.GetNewGameCount()), data.GetTodayGameCount(),
                               record);
}

void DataChecker::KeepHandInPlayAside(const InGameSaveData& record) {
    if (record.PlayState != EPlayState::Playing || !JsonExt::Exists(SaveManager::SaveKeyInGame)) return;
    KeepSavedHandAside("Saved hand in play beside a new player's record; a new player's hand is dealt");
}

void DataChecker::BringIntoRange(InGameSaveData& record) {
    RangeCheck check;
    for (auto [field, value] : {std::pair{"CountOfDay", &record.CountOfDay},
                                {"EffectiveMove", &record.EffectiveMove},
                                {"Moves", &record.Moves},
                                {"StreakIneffectiveMoves", &record.StreakIneffectiveMoves},
                                {"Time", &record.Time},
                                {"HintTimes", &record.HintTimes},
                                {"UndoTimes", &record.UndoTimes},
                                {"StockClickNumber", &record.StockClickNumber},
                                {"BadMoveStreakCount", &record.BadMoveStreakCount},
                                {"ComboBreakCount", &record.ComboBreakCount},
                                {"DragCount", &record.DragCount},
                                {"ClickCount", &record.ClickCount},
                                {"BadMoveCount", &record.BadMoveCount},
                                {"DiffScore", &record.DiffScore},
                                {"DiffMove", &record.DiffMove}}) {
        check(field, *value, 0, IntMax);
    }
    // The marks were taken from the move count and the clock, so they are never ahead of them.
    const int seconds = record.Time / 1000;
    check("LastTapTime", record.LastTapTime, 0, seconds);
    check("LastHintStep", record.LastHintStep, 0, record.Moves);
    check("LastHintTime", record.LastHintTime, 0, seconds);
    check("LastUndoStep", record.LastUndoStep, 0, record.Moves);
    check("LastUndoTime", record.LastUndoTime, 0, seconds);

    // Every raise of the combo or the streak records an action and every undo takes one back, so
    // neither run is longer than the undo list.
    const int actions = static_cast<int>(std::min<std::size_t>(record.UndoActions.size(), IntMax / 25));
    check("StreakCount", record.StreakCount, 0, actions);
    check("ComboCount", record.ComboCount, 0, actions);
    check.Entries("ReceiveTimes", ClampEach(record.ReceiveTimes, 0, IntMax));
    check.Entries("ComboList", ClampEach(record.ComboList, 0, IntMax));

    // An action adds 0 or 1 to each run; the n-th action of the list played with a streak of at most n,
    // so it scored between -10 n (a card back from a foundation) and 25 n (a first arrival that turned
    // a card up); a draw scores nothing.
    int combosOutside = 0;
    int streaksOutside = 0;
    int scoresOutside = 0;
    for (std::size_t i = 0; i < record.UndoActions.size(); ++i) {
        ActionRecord& action = record.UndoActions[i];
        for (auto [added, outside] :
             {std::pair{&action.ComboAdded, &combosOutside}, {&action.StreakAdded, &streaksOutside}}) {
            if (*added == 0 || *added == 1) continue;
            *added = std::clamp(*added, 0, 1);
            ++*outside;
        }
        const int n = static_cast<int>(std::min<std::size_t>(i + 1, IntMax / 25));
        const int low = action.Type == EActionType::Move ? -10 * n : 0;
        const int high = action.Type == EActionType::Move ? 25 * n : 0;
        if (action.ScoreAdded < low || action.ScoreAdded > high) {
            action.ScoreAdded = std::clamp(action.ScoreAdded, low, high);
            ++scoresOutside;
        }
    }
    check.Entries("UndoActions ComboAdded", combosOutside);
    check.Entries("UndoActions StreakAdded", streaksOutside);
    check.Entries("UndoActions ScoreAdded", scoresOutside);
}

bool DataChecker::UndoListReplays(const InGameSaveData& record) {
    Solitaire board;
    board.Load(record);
    InGameSaveData piles;
    // The list grows at its end, so it is walked backwards, newest action first, as the player
    // would undo it.
    for (auto action = record.UndoActions.rbegin(); action != record.UndoActions.rend(); ++action) {
        // Each step must be one the board can take back: an entry it refuses belongs to another board.
        const auto wastes = board.GetWastes().size();
        if (action->Type == EActionType::Draw && action->IsDrawFlip) {
            // A flip can be taken back only while the waste is empty and the stock holds cards.
            if (wastes != 0 || board.GetStockCount() == 0) return false;
            board.UndoDrawFlip();
        } else if (action->Type == EActionType::Draw) {
            // With 2 cards in the waste, a count of 2 passes and 3 is refused.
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
