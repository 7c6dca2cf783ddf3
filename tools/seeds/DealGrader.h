#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "seeds/Deal.h"

namespace seedgen {

// How a player fared on one deal over its tries.
struct Grade {
    double Progress = 0;  // mean of how far it got, 0..52
    double WinRate = 0;   // share of tries that got to 52
};

class DealGrader {
public:
    // Plays `deal` once as try number `tryIndex` and tells how far it got: 0..52, 52 for a win.
    using PlayDeal = std::function<int(const Deal& deal, int tryIndex)>;

    static std::vector<Grade> GradeDeals(const std::vector<Deal>& deals, int tries, const PlayDeal& play);
};

}  // namespace seedgen
