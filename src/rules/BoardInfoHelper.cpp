/*
 * Finds one card that can go onto a foundation and plays it on the snapshot, so repeated calls
 * follow a chain of moves. Foundations are tried in order, and for each the tableau comes before
 * the waste and the stock. Progress lives in usedCards and the board, so both must be passed on
 * from call to call.
 */
#include "rules/BoardInfoHelper.h"

namespace {

bool IsWanted(const PokerCard& top, const PokerCard& card) {
    // An empty foundation takes an ace of any suit; on a five, only the six of that suit fits.
    if (top.Empty) return card.Rank == ERank::Ace;
    return card.Suit == top.Suit && static_cast<int>(card.Rank) == static_cast<int>(top.Rank) + 1;
}

// Index 1 in the Stock area names the stock pile itself.
bool FindInPile(CardSet& usedCards, const PokerCard& top, const std::vector<PokerCard>& pile, int index,
                BoardPosition& from, PokerCard& addCard) {
    for (std::size_t i = 0; i < pile.size(); ++i) {
        const PokerCard& card = pile[i];
        // A card found here stays in its pile, so later indices don't shift; usedCards alone keeps
        // it from being found twice.
        if (usedCards.Contains(card) || !IsWanted(top, card)) continue;
        from = {EArea::Stock, index, static_cast<int>(i)};
        addCard = card;
        usedCards.Add(card);
        return true;
    }
    return false;
}

}  // namespace

bool BoardInfoHelper::FindMove(CardSet& usedCards, BoardInfo& boardInfo, Move& move, PokerCard& pokerCard,
                               bool& withFlip) {
    for (int p = 0; p < BoardInfo::FoundationCount; ++p) {
        auto& pile = boardInfo.Foundation[p];
        const PokerCard top = pile.empty() ? PokerCard::EmptyCard : pile.back();
        BoardPosition from;
        PokerCard card;
        if (!FindMoveFor(usedCards, top, boardInfo, from, card, withFlip)) continue;
        pile.push_back(card);
        move = Move(from, {EArea::Fundamental, p, 0});
        pokerCard = card;
        return true;
    }
    return false;
}

bool BoardInfoHelper::FindMoveFor(CardSet& usedCards, const PokerCard& card, BoardInfo& boardInfo, BoardPosition& from,
                                  PokerCard& addCard, bool& withFlip) {
    withFlip = false;
    for (int c = 0; c < BoardInfo::ColumnCount; ++c) {
        auto& up = boardInfo.TableauAreaFaceUp[c];
        if (up.empty() || !IsWanted(card, up.back())) continue;
        from = {EArea::Tableau, c, static_cast<int>(up.size()) - 1};
        addCard = up.back();
        usedCards.Add(addCard);
        up.pop_back();
        // One face-up card over three face-down ones gives true; the uncovered card isn't turned
        // up here, so the column offers nothing more.
        withFlip = up.empty() && !boardInfo.TableauAreaFaceDown[c].empty();
        return true;
    }
    return FindInPile(usedCards, card, boardInfo.Waste, 0, from, addCard) ||
           FindInPile(usedCards, card, boardInfo.Stock, 1, from, addCard);
}
