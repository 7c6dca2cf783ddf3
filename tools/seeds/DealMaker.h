#pragma once

#include "seeds/Deal.h"
#include "seeds/SeedRandom.h"

namespace seedgen {

class DealMaker {
public:
    // A shuffled deck.
    static Deal Shuffled(SeedRandom& random);
    // A deal on which no card can ever move: every Ace and every card that could go onto one of the
    // seven face-up cards lies face down, so neither those cards nor any stock card has a target,
    // however often the stock is drawn through.
    static Deal Dead(SeedRandom& random);
};

}  // namespace seedgen
