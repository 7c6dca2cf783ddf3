#pragma once

#include <array>
#include <vector>

#include "core/card/PokerCard.h"
#include "core/data/InGameSaveData.h"
#include "rules/BoardInfo.h"

// The four foundation piles, each a stack whose last card is the top.
class FoundationArea {
public:
    static constexpr int PileCount = 4;

    FoundationArea();

    // The pile at `index` clamped to 0..3.
    std::vector<PokerCard>& GetArea(int index) { return _area[Clamp(index)]; }
    const std::vector<PokerCard>& GetArea(int index) const { return _area[Clamp(index)]; }

    // An empty pile takes any Ace; otherwise the card must follow the top in suit and rank.
    bool CanPushAt(int index, const PokerCard& card) const;
    // Some pile, tried 0..3, takes the card.
    bool CanPush(const PokerCard& card) const;

    int GetCount() const;

    void Load(const InGameSaveData& record);
    void Save(InGameSaveData& record) const;
    void Clear();
    void CreateBoardInfo(BoardInfo& boardInfo) const;

private:
    static int Clamp(int index) { return index < 0 ? 0 : index >= PileCount ? PileCount - 1 : index; }

    std::array<std::vector<PokerCard>, PileCount> _area;
};
