#pragma once

#include <string>
#include <vector>

#include "game/deal/DataChannel.h"
#include "game/deal/PokerInfo.h"

// A decoded deal.
struct GameTableConfig {
    // Laying order: the 28 tableau cards column by column (column 1 first, each bottom to top), then
    // the stock from its bottom to its top.
    std::vector<PokerInfo> allCards;
    ::DataChannel DataChannel = ::DataChannel::None;
    std::string WinningRate;  // the matched row's; empty when no row matched

    void Clear();
    // Exactly 52 valid cards, each once: only such a deal can be dealt.
    bool IsFullDeck() const;
};
