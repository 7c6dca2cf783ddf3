/*
 * Decodes two-character cards into a deal. Tableau and stock are collected separately because a
 * dealing-order tableau must be regrouped into columns before the stock is appended. The table id,
 * not the seed, decides which order the tableau pairs are in.
 */
#include "game/deal/LoadTableTorvel.h"

#include <algorithm>

#include "game/deal/TorvelSeedGenerateManager.h"

namespace {

PokerType SuitOf(char digit) {
    switch (digit) {
    case '1': return PokerType::Spade;
    case '3': return PokerType::Diamond;
    case '4': return PokerType::Heart;
    default: return PokerType::Club;
    }
}

// Dealt row by row, the tableau is regrouped into columns 1-7, each keeping its listed order.
void RestorePlayAreaSort(std::vector<PokerInfo>& tableau) {
    // Only the column is compared, so the sort must be stable: dealing order lists each column's
    // rows from the bottom up, and an unstable sort could mix them.
    std::stable_sort(tableau.begin(), tableau.end(),
                     [](const PokerInfo& a, const PokerInfo& b) { return a.LocalPos.x < b.LocalPos.x; });
}

}  // namespace

std::string_view LoadTableTorvel::DefaultSeed() const {
    return "45193q3k1029394736304q1211172125342k2q433146382216423j2j4441234j144k18203249372624403515271q1k331j482813";
}

void LoadTableTorvel::Decode(const std::string& tableId, std::string_view seed) {
    const bool dealingOrder = tableId.find("speed") != std::string::npos;
    std::vector<PokerInfo> tableau;
    std::vector<PokerInfo> stock;
    // Integer division drops an odd trailing character. Pairs past the 52nd still go to the stock,
    // making the deck too large.
    const int pairs = static_cast<int>(seed.size() / 2);
    for (int i = 0; i < pairs; ++i) {
        const std::string_view pair = seed.substr(2 * static_cast<std::size_t>(i), 2);
        const PokerType type = SuitOf(pair[0]);
        // The rank is one character, so ten is written "0" or "T": "4q" is the Queen of Hearts and
        // "30" the Ten of Diamonds.
        const int number = PokerConst::DecodingNumber(PokerConst::DecodingValue(pair.substr(1)));
        if (i < TableauCount) {
            // The test against TableauCount also keeps i within TorvelRow's 28 positions, which it
            // does not check itself.
            const CardPos pos = dealingOrder ? TorvelSeedGenerateManager::Instance().TorvelRow(i) : ColumnOrderPos(i);
            tableau.emplace_back(type, number, pos, pos.y == pos.x);
        } else {
            stock.emplace_back(type, number, StockPos(i - TableauCount), false);
        }
    }
    if (dealingOrder) RestorePlayAreaSort(tableau);
    tableConfig.allCards = std::move(tableau);
    tableConfig.allCards.insert(tableConfig.allCards.end(), stock.begin(), stock.end());
    tableConfig.DataChannel = DataChannel::Torvel;
}
