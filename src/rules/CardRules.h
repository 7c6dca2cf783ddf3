#pragma once

#include "core/card/PokerCard.h"

// The two card relations every legality rule is built from.
namespace CardRules {

// `upper` can lie on `lower` in a tableau run: one rank higher and of the other colour.
inline bool CanStack(const PokerCard& lower, const PokerCard& upper) {
    return static_cast<int>(lower.Rank) == static_cast<int>(upper.Rank) + 1 && lower.Color() != upper.Color();
}

// `card` can go onto a foundation pile whose top is `top`: the same suit, one rank higher.
inline bool FollowsOnFoundation(const PokerCard& top, const PokerCard& card) {
    return card.Suit == top.Suit && static_cast<int>(card.Rank) == static_cast<int>(top.Rank) + 1;
}

}  // namespace CardRules
