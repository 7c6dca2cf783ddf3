/*
 * Decides which runs fit together in a column and turns a column's cards face down.
 */
#include "rules/TableauSlot.h"

#include "rules/CardRules.h"

TableauSlot::TableauSlot() {
    FaceDownCards.reserve(6);
    FaceUpCards.reserve(13);
}

bool TableauSlot::CanAppend(const PokerCard& card) const {
    if (FaceUpCards.empty()) return card.Rank == ERank::King;
    return CardRules::CanStack(FaceUpCards.back(), card);
}

bool TableauSlot::FirstCardUpCanAppend(const PokerCard& card) const {
    if (FaceUpCards.empty()) return card.Rank == ERank::King;
    // The arguments swap places: here `card` is the lower one and this run's root goes on it.
    return CardRules::CanStack(card, FaceUpCards.front());
}

void TableauSlot::Close() {
    // Added at the end, the cards keep their bottom-to-top order.
    FaceDownCards.insert(FaceDownCards.end(), FaceUpCards.begin(), FaceUpCards.end());
    FaceUpCards.clear();
}
