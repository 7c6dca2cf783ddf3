#include "seeds/DealLayout.h"

#include <array>

namespace seedgen {

InGameSaveData DealLayout::ToRecord(const Deal& deal) {
    InGameSaveData record;
    const std::array<std::vector<int>*, 7> faceDown{&record.T1, &record.T2, &record.T3, &record.T4,
                                                    &record.T5, &record.T6, &record.T7};
    const std::array<std::vector<int>*, 7> faceUp{&record.T1up, &record.T2up, &record.T3up, &record.T4up,
                                                  &record.T5up, &record.T6up, &record.T7up};
    std::size_t next = 0;
    for (std::size_t column = 0; column < 7; ++column) {
        for (std::size_t row = 0; row < column; ++row) faceDown[column]->push_back(deal[next++]);
        faceUp[column]->push_back(deal[next++]);
    }
    record.S.assign(deal.begin() + TableauCount, deal.end());
    return record;
}

std::optional<Deal> DealLayout::FromConfig(const GameTableConfig& config) {
    if (!config.IsFullDeck()) return std::nullopt;
    Deal deal{};
    for (std::size_t i = 0; i < deal.size(); ++i) deal[i] = config.allCards[i].GetCode();
    return deal;
}

}  // namespace seedgen
