#pragma once

#include <optional>

#include "game/deal/GameTableConfig.h"
#include "seeds/Deal.h"

namespace seedgen {

// Between a deal, the decoders' answer and the piles of an in-game record.
class DealLayout {
public:
    // The decoded deal's card codes; nothing unless it is 52 different valid cards.
    static std::optional<Deal> FromConfig(const GameTableConfig& config);
};

}  // namespace seedgen
