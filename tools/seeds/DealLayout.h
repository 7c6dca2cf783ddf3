#pragma once

#include <optional>

#include "core/data/InGameSaveData.h"
#include "game/deal/GameTableConfig.h"
#include "seeds/Deal.h"

namespace seedgen {

// Between a deal, the decoders' answer and the piles of an in-game record.
class DealLayout {
public:
    // The piles as the game deals them: column k gets k - 1 face-down cards and one face-up card; the
    // rest is the stock.
    static InGameSaveData ToRecord(const Deal& deal);
    // The decoded deal's card codes; nothing unless it is 52 different valid cards.
    static std::optional<Deal> FromConfig(const GameTableConfig& config);
};

}  // namespace seedgen
