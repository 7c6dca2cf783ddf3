/*
 * Copies a decoded table's card codes in order into a deal, once the deck proves full.
 */
#include "seeds/DealLayout.h"

namespace seedgen {

std::optional<Deal> DealLayout::FromConfig(const GameTableConfig& config) {
    if (!config.IsFullDeck()) return std::nullopt;
    Deal deal{};
    for (std::size_t i = 0; i < deal.size(); ++i) deal[i] = config.allCards[i].GetCode();
    return deal;
}

}  // namespace seedgen
