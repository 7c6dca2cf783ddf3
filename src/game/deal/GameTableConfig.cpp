/*
 * Empties a deal and checks that its cards form one full deck.
 */
#include "game/deal/GameTableConfig.h"

#include <bitset>

void GameTableConfig::Clear() {
    allCards.clear();
    DataChannel = ::DataChannel::None;
    WinningRate.clear();
}

bool GameTableConfig::IsFullDeck() const {
    if (allCards.size() != 52) return false;
    std::bitset<52> seen;
    for (const auto& card : allCards) {
        // Validity is tested before the code becomes a bit position, because bitset::test throws
        // for positions past 51.
        if (!card.IsValid() || seen.test(static_cast<std::size_t>(card.GetCode()))) return false;
        seen.set(static_cast<std::size_t>(card.GetCode()));
    }
    return true;
}
