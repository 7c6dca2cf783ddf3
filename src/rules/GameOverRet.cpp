/*
 * Reserves room for a whole deck of auto-complete moves once; spawning empties the lists but keeps
 * that room for reuse.
 */
#include "rules/GameOverRet.h"

GameOverRet::GameOverRet() {
    WinMoves.reserve(52);
    WinCards.reserve(52);
    StockCards.reserve(28);
    WasteCards.reserve(28);
}

void GameOverRet::OnSpawn() {
    HasActorAnimation = true;
    PlayResultSound = true;
    HasMoveAnimation = false;
    AddedScore = 0;
    Combo = 0;
    Score = 0;
    WinMoves.clear();
    WinCards.clear();
    StockCards.clear();
    WasteCards.clear();
}
