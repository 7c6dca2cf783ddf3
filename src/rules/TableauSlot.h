#pragma once

#include <vector>

#include "core/card/PokerCard.h"

// One tableau column: face-down cards under a run of face-up cards, both bottom to top. The first
// face-up card is the root of the run, the last the exposed head.
class TableauSlot {
public:
    TableauSlot();

    // `card` may start a run laid here: onto the head, or a King onto a column without face-up cards.
    bool CanAppend(const PokerCard& card) const;
    // This column's run could be laid on `card`: its root fits on it, or it has no face-up card and
    // `card` is a King.
    bool FirstCardUpCanAppend(const PokerCard& card) const;
    // Turns every face-up card face down again (undo of a turn-up).
    void Close();

    std::vector<PokerCard> FaceDownCards;
    std::vector<PokerCard> FaceUpCards;
};
