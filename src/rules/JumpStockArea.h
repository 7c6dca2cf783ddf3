#pragma once

#include <vector>

#include "core/card/BoardPosition.h"
#include "core/card/PokerCard.h"
#include "core/data/InGameSaveData.h"
#include "rules/BoardInfo.h"
#include "rules/CardSet.h"

// The stock, the waste and the draw. In draw-one with eight or more cards in stock and waste a draw is a
// jump draw: it takes from anywhere in the stock a card that lets a tableau run move.
class JumpStockArea {
public:
    JumpStockArea();

    // One draw of `count` cards (1 or 3), or a recycle when the stock is empty (`isFilp` then true).
    // `drawCards` receives the drawn cards in drawing order. The snapshot describes the tableau.
    void Draw(int count, const BoardInfo& boardInfo, std::vector<PokerCard>& drawCards, bool& isFilp);
    // Puts up to `count` waste cards back on the stock, the last drawn deepest.
    void ReverseNormal(int count);
    // Undoes a recycle: only when the waste is empty and the stock is not.
    void UndoDrawFlip();

    // The waste top, or the EmptyCard.
    PokerCard GetStageCard() const { return _wastes.empty() ? PokerCard::EmptyCard : _wastes.back(); }
    bool RemoveStageCard();
    void PushToStage(const PokerCard& card);
    void GetMoveablePositions(std::vector<BoardPosition>& list) const;
    // Every stock card bottom to top, then every waste card but the top, bottom to top.
    void GetAllExceptStage(std::vector<PokerCard>& list) const;

    const std::vector<PokerCard>& GetStocks() const { return _stocks; }
    const std::vector<PokerCard>& GetWastes() const { return _wastes; }
    const CardSet& GetShowedCards() const { return _showCards; }
    bool GetIsStockFlipAll() const { return isStockFlipAll; }

    void Load(const InGameSaveData& record);
    void Save(InGameSaveData& record) const;
    void Clear();
    void CreateBoardInfo(BoardInfo& boardInfo) const;

private:
    void Swap();
    void Normal(int count, std::vector<PokerCard>& drawCards);
    void Jump(const BoardInfo& boardInfo, std::vector<PokerCard>& drawCards);
    // Moves the stock card at `stockIndex` to the waste top.
    void DrawAt(std::size_t stockIndex, std::vector<PokerCard>& drawCards);

    // Cards seen face up here: never removed but by Clear.
    CardSet _showCards;
    std::vector<PokerCard> _stocks;
    std::vector<PokerCard> _wastes;
    bool isStockFlipAll = false;
};
