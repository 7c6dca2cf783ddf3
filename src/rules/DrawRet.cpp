/*
 * Readies a pooled draw result for reuse and gives its draw mode as a card count and as text.
 */
#include "rules/DrawRet.h"

#include "platform/json/TextFormat.h"

void DrawRet::OnSpawn() {
    CountOfDay = 0;
    ComboAdded = 0;
    StreakAdded = 0;
    Moves = 0;
    StockClickNumber = 0;
    StockRemindCount = 0;
    IsDraw = false;
    IsFullFlip = false;
    MoveInterval = 0;
    ConditionValue.reset();
    ConditionOnlyValueChange = false;
    GameId.clear();
    // Clearing keeps the room for three cards that the constructor reserved, so filling the list
    // again need not allocate.
    DrawCards.clear();
    LightCards.clear();
}

int DrawRet::GetDrawCount() const {
    switch (DrawMode) {
    case EDrawMode::Draw1: return 1;
    case EDrawMode::Draw3: return 3;
    }
    // Reached only when DrawMode holds a number outside the two enumerators.
    return 0;
}

std::string DrawRet::ToString() const {
    const char* mode = DrawMode == EDrawMode::Draw1 ? "Draw1" : DrawMode == EDrawMode::Draw3 ? "Draw3" : nullptr;
    if (mode == nullptr) return platform::Format("DrawMode:{0}, IsDraw:{1}", DrawMode, IsDraw);
    return platform::Format("DrawMode:{0}, IsDraw:{1}", mode, IsDraw);
}
