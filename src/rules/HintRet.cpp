/*
 * Clears a pooled hint result, keeping the card list's reserved room, and formats the hint's flags
 * and move as one line of text.
 */
#include "rules/HintRet.h"

#include "platform/json/TextFormat.h"

void HintRet::OnSpawn() {
    IsFlip = false;
    IsStockEmpty = false;
    MoveCount = 0;
    Time = 0;
    Score = 0;
    LastHintStep = 0;
    LastHintTime = 0;
    CountOfDay = 0;
    GameId.clear();
    PrewinningRate.clear();
    SeedId.clear();
    Cards.clear();
}

std::string HintRet::ToString() const {
    return platform::Format("HintRet [HasMove: {0}, IsFlip: {1}, Move: {2}]", HasMove, IsFlip, Move.ToString());
}
