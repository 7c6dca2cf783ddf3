#pragma once

#include "seeds/Deal.h"

namespace seedgen {

class DeadDealCheck {
public:
    // On the rules engine's board, in both draw modes: no move is listed at the start nor after any
    // draw while the stock is drawn through three times.
    static bool NoCardCanMove(const Deal& deal);
};

}  // namespace seedgen
