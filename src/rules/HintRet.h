#pragma once

#include <string>
#include <vector>

#include "core/card/Move.h"
#include "core/card/PokerCard.h"
#include "core/pool/IPoolObj.h"

// The result of a hint query. HasMove and Move are written by every query, so they are not reset.
class HintRet : public Utils::ObjectPool::IPoolObj {
public:
    HintRet() { Cards.reserve(13); }

    void OnSpawn() override;
    void OnDespawn() override {}

    // "HintRet [HasMove: {0}, IsFlip: {1}, Move: {2}]".
    std::string ToString() const;

    // There is a hint: a move, or a tap on the stock.
    bool HasMove = false;
    // The hint is a tap on the stock.
    bool IsFlip = false;
    // The stock pile (not the waste) is empty.
    bool IsStockEmpty = false;
    // The hinted move; zero for a tap on the stock.
    ::Move Move;
    // The cards the hinted move carries; empty for a tap on the stock.
    std::vector<PokerCard> Cards;
    std::string GameId;
    std::string PrewinningRate;
    std::string SeedId;
    int MoveCount = 0;
    int Time = 0;
    int Score = 0;
    // Moves and seconds since the previous hint that found something; 0 when there was none.
    int LastHintStep = 0;
    int LastHintTime = 0;
    int CountOfDay = 0;
};
