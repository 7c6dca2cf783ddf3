#pragma once

#include <vector>

#include "core/card/Move.h"
#include "core/card/PokerCard.h"
#include "core/pool/IPoolObj.h"

// The finish of a won hand: the auto-complete moves and the figures before and after them.
class GameOverRet : public Utils::ObjectPool::IPoolObj {
public:
    GameOverRet();

    void OnSpawn() override;
    void OnDespawn() override {}

    // The auto-complete moves in order, and the card of each.
    std::vector<::Move> WinMoves;
    std::vector<PokerCard> WinCards;
    // Stock and waste before the auto-complete.
    std::vector<PokerCard> StockCards;
    std::vector<PokerCard> WasteCards;
    // Play the win animation after the auto-complete.
    bool HasActorAnimation = true;
    // Auto-complete moves are to be animated.
    bool HasMoveAnimation = false;
    bool PlayResultSound = true;
    int AddedScore = 0;
    int Combo = 0;
    // The final score of the hand.
    int Score = 0;
    // Including the auto-complete moves.
    int Moves = 0;
    int EffectiveMoves = 0;
    // Before the auto-complete; PreTime in whole seconds.
    int PreEffectiveMoves = 0;
    int PreMoves = 0;
    int PreTime = 0;
    int PreScore = 0;
};
