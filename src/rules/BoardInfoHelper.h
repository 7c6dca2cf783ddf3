#pragma once

#include "core/card/BoardPosition.h"
#include "core/card/Move.h"
#include "core/card/PokerCard.h"
#include "rules/BoardInfo.h"
#include "rules/CardSet.h"

// The greedy auto-complete of a won hand, played on a snapshot only. Stock and waste cards are taken in
// any order, as if the stock could be dealt freely, because every card is known by then.
class BoardInfoHelper {
public:
    // The next card for the foundation piles 0..3 in order, appended to that pile of the snapshot.
    static bool FindMove(CardSet& usedCards, BoardInfo& boardInfo, Move& move, PokerCard& pokerCard, bool& withFlip);
    // The card a pile with top `card` takes next (any Ace on the placeholder): from a column's head, then
    // the waste from its bottom, then the stock from its bottom, skipping cards already used.
    static bool FindMoveFor(CardSet& usedCards, const PokerCard& card, BoardInfo& boardInfo, BoardPosition& from,
                            PokerCard& addCard, bool& withFlip);
};
