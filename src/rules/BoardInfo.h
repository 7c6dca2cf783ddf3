#pragma once

#include <array>
#include <vector>

#include "core/card/PokerCard.h"
#include "core/pool/IPoolObj.h"
#include "rules/CardSet.h"

// A pooled copy of the board that the analyses read instead of the live board. Filling only appends, so a
// snapshot is filled once per loan; returning it empties every list and keeps the list objects.
class BoardInfo : public Utils::ObjectPool::IPoolObj {
public:
    static constexpr int FoundationCount = 4;
    static constexpr int ColumnCount = 7;

    BoardInfo();

    void OnSpawn() override {}
    void OnDespawn() override { Clear(); }
    void Clear();

    // Every card on a foundation, every card shown in the stock area and every card turned up in the tableau.
    CardSet ShowedCard;
    // Each pile bottom to top.
    std::array<std::vector<PokerCard>, FoundationCount> Foundation;
    // Bottom to top: the last waste card is the playable one, the last stock card the next one drawn.
    std::vector<PokerCard> Waste;
    std::vector<PokerCard> Stock;
    // Each column bottom to top.
    std::array<std::vector<PokerCard>, ColumnCount> TableauAreaFaceUp;
    std::array<std::vector<PokerCard>, ColumnCount> TableauAreaFaceDown;
};
