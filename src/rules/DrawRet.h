#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/card/PokerCard.h"
#include "core/data/ActionRecord.h"
#include "core/pool/IPoolObj.h"
#include "rules/EDrawMode.h"

// The result of a tap on the stock. LastMove, DrawMode and HasUndo are not reset on spawn.
class DrawRet : public Utils::ObjectPool::IPoolObj {
public:
    DrawRet() {
        DrawCards.reserve(3);
        LightCards.reserve(3);
    }

    void OnSpawn() override;
    void OnDespawn() override {}

    // 1 for Draw1, 3 for Draw3, else 0.
    int GetDrawCount() const;
    // "DrawMode:{0}, IsDraw:{1}".
    std::string ToString() const;

    std::string GameId;
    ActionRecord LastMove;
    EDrawMode DrawMode = EDrawMode::Draw1;
    // The tap drew or recycled; false when stock and waste were both empty.
    bool IsDraw = false;
    int StockRemindCount = 0;
    // The tap recycled the waste.
    bool IsFullFlip = false;
    int ComboAdded = 0;
    int StreakAdded = 0;
    int MoveInterval = 0;
    // In drawing order; empty for a recycle.
    std::vector<PokerCard> DrawCards;
    int Moves = 0;
    int StockClickNumber = 0;
    bool HasUndo = false;
    std::optional<std::string> ConditionValue;
    bool ConditionOnlyValueChange = false;
    std::vector<PokerCard> LightCards;
    int CountOfDay = 0;
};
