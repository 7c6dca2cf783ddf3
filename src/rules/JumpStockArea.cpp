/*
 * Moves cards between two stacks, the stock and the waste, whose last elements are their tops. A
 * draw recycles the waste when the stock is empty; otherwise it takes cards from the top or, in a
 * jump draw, one chosen to suit the tableau. Both kinds of draw go through DrawAt, which also
 * records the card as shown. ReverseNormal and UndoDrawFlip run the other way and leave that
 * record alone.
 */
#include "rules/JumpStockArea.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Wanted and base cards of the jump draw as rank bits per colour.
using RankMasks = std::array<std::uint16_t, 2>;

// Masking to the low bit keeps the index inside the two-element array.
int ColorIndex(const PokerCard& card) { return static_cast<int>(card.Color()) & 1; }

// Ranks outside 1..13 give no bit, so callers may pass rank + 2 without a range check: for a Queen
// that is 14, which matches nothing.
std::uint16_t RankBit(int rank) { return rank >= 1 && rank <= 13 ? static_cast<std::uint16_t>(1u << rank) : 0; }

}  // namespace

JumpStockArea::JumpStockArea() {
    _stocks.reserve(28);
    _wastes.reserve(28);
}

void JumpStockArea::Draw(int count, const BoardInfo& boardInfo, std::vector<PokerCard>& drawCards, bool& isFilp) {
    isFilp = false;
    if (_stocks.empty() && _wastes.empty()) return;
    // A recycle takes up the whole tap: no card is drawn, and the next call draws the first one.
    if (_stocks.empty()) {
        Swap();
        isFilp = true;
        return;
    }
    if (count == 1 && _stocks.size() + _wastes.size() >= 8) {
        // Tested before the draw, because the draw shrinks the stock. One card left means this
        // draw empties it.
        if (_stocks.size() == 1) isStockFlipAll = true;
        Jump(boardInfo, drawCards);
        return;
    }
    // The same test for a plain draw: with two cards left and a count of 3, both are drawn and the
    // stock has been run through.
    if (static_cast<std::size_t>(std::max(count, 0)) >= _stocks.size()) isStockFlipAll = true;
    Normal(count, drawCards);
}

// The old waste's bottom card becomes the stock's top, so it is drawn next.
void JumpStockArea::Swap() {
    _stocks.insert(_stocks.end(), _wastes.rbegin(), _wastes.rend());
    _wastes.clear();
}

void JumpStockArea::Normal(int count, std::vector<PokerCard>& drawCards) {
    const std::size_t times = std::min(static_cast<std::size_t>(std::max(count, 0)), _stocks.size());
    // The index is worked out afresh each time, since DrawAt removes the top card.
    for (std::size_t i = 0; i < times; ++i) DrawAt(_stocks.size() - 1, drawCards);
}

void JumpStockArea::DrawAt(std::size_t stockIndex, std::vector<PokerCard>& drawCards) {
    const PokerCard card = _stocks[stockIndex];
    _wastes.push_back(card);
    drawCards.push_back(card);
    _showCards.Add(card);
    _stocks.erase(_stocks.begin() + static_cast<std::ptrdiff_t>(stockIndex));
}

// Wants the cards that would let some face-up run move: one that fits on a column's head and takes the
// run of a card one rank lower, or a King for a Queen-rooted run while a column is empty. The highest
// wanted rank that lies in the stock is taken, the copy nearest the stock's top first.
void JumpStockArea::Jump(const BoardInfo& boardInfo, std::vector<PokerCard>& drawCards) {
    // First pass: the rank and colour of every column's last card, the only place a run can be
    // laid.
    RankMasks bases{};
    bool emptyBase = false;
    for (const auto& column : boardInfo.TableauAreaFaceUp) {
        if (column.empty()) {
            emptyBase = true;
        } else {
            bases[ColorIndex(column.back())] |= RankBit(static_cast<int>(column.back().Rank));
        }
    }

    RankMasks wanted{};
    for (const auto& column : boardInfo.TableauAreaFaceUp) {
        for (const auto& card : column) {
            const int rank = static_cast<int>(card.Rank);
            const int color = ColorIndex(card);
            if (card.Rank == ERank::King) continue;
            if (card.Rank == ERank::Queen && emptyBase) {
                wanted[1 - color] |= RankBit(13);
            } else if ((bases[color] & RankBit(rank + 2)) != 0) {
                wanted[1 - color] |= RankBit(rank + 1);
            }
        }
    }

    // On equal rank, colour index 0 is tried before 1.
    for (int rank = 13; rank >= 1; --rank) {
        for (int color = 0; color < 2; ++color) {
            if ((wanted[color] & RankBit(rank)) == 0) continue;
            for (std::size_t i = _stocks.size(); i-- > 0;) {
                const PokerCard& card = _stocks[i];
                if (ColorIndex(card) == color && static_cast<int>(card.Rank) == rank) {
                    DrawAt(i, drawCards);
                    return;
                }
            }
        }
    }
    // No wanted card is in the stock, so the top one is drawn as usual.
    Normal(1, drawCards);
}

// Undoes a plain draw exactly: if C, B, A were drawn in that order, A goes back first and C ends
// on top again.
void JumpStockArea::ReverseNormal(int count) {
    const std::size_t times = std::min(static_cast<std::size_t>(std::max(count, 0)), _wastes.size());
    for (std::size_t i = 0; i < times; ++i) {
        _stocks.push_back(_wastes.back());
        _wastes.pop_back();
    }
}

// Reversing the stock restores the waste order that Swap turned round. The shown set needs no
// change, as those cards are already in it.
void JumpStockArea::UndoDrawFlip() {
    if (!_wastes.empty() || _stocks.empty()) return;
    _wastes.insert(_wastes.end(), _stocks.rbegin(), _stocks.rend());
    _stocks.clear();
}

bool JumpStockArea::RemoveStageCard() {
    if (_wastes.empty()) return false;
    _wastes.pop_back();
    return true;
}

void JumpStockArea::PushToStage(const PokerCard& card) {
    _wastes.push_back(card);
    _showCards.Add(card);
}

void JumpStockArea::GetMoveablePositions(std::vector<BoardPosition>& list) const {
    // Only the waste top can be moved, so one fixed position under the Stock area is enough.
    if (!_wastes.empty()) list.push_back({EArea::Stock, 0, 0});
}

void JumpStockArea::GetAllExceptStage(std::vector<PokerCard>& list) const {
    list.insert(list.end(), _stocks.begin(), _stocks.end());
    if (!_wastes.empty()) list.insert(list.end(), _wastes.begin(), _wastes.end() - 1);
}

void JumpStockArea::Load(const InGameSaveData& record) {
    _stocks.clear();
    _wastes.clear();
    _showCards.Clear();
    isStockFlipAll = record.IsStockFlipAll;
    for (int code : record.S) _stocks.push_back(PokerCard::Deserialize(code));
    for (int code : record.W) _wastes.push_back(PokerCard::Deserialize(code));
    // Save does not write the shown set, so it is rebuilt from the waste.
    for (const auto& card : _wastes) _showCards.Add(card);
}

// Both piles are written bottom to top, unlike the foundation piles, and Load relies on that
// order.
void JumpStockArea::Save(InGameSaveData& record) const {
    record.S.clear();
    for (const auto& card : _stocks) record.S.push_back(card.Serialize());
    record.W.clear();
    for (const auto& card : _wastes) record.W.push_back(card.Serialize());
    record.IsStockFlipAll = isStockFlipAll;
}

void JumpStockArea::Clear() {
    _stocks.clear();
    _wastes.clear();
    _showCards.Clear();
    isStockFlipAll = false;
}

void JumpStockArea::CreateBoardInfo(BoardInfo& boardInfo) const {
    boardInfo.Stock.insert(boardInfo.Stock.end(), _stocks.begin(), _stocks.end());
    boardInfo.Waste.insert(boardInfo.Waste.end(), _wastes.begin(), _wastes.end());
    boardInfo.ShowedCard.AddRange(_showCards);
}
