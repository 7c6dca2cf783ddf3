/*
 * Puts a reused move record back to a state in which HasMove answers false, since a default
 * MoveResult has type None.
 */
#include "rules/MoveRet.h"

void MoveRet::OnSpawn() {
    GameId.reset();
    Move = {};
    Result = {};
    MainCard = {};
    LastMove = {};
    AddedScore = 0;
    Score = 0;
    ConditionValue.reset();
    ConditionOnlyValueChange = false;
    CountOfDay = 0;
    NoSenseKingMove = false;
    MoveInterval = 0;
    StockClickNumber = 0;
    ThisMoveCauseTableauFlip = false;
    HasReceiveCardInTableau = false;
    LightCards.clear();
}
