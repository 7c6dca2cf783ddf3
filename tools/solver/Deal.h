#pragma once

#include <array>

namespace solver {

// A deal as the game lays it out: 52 card codes ((rank - 1) * 4 + (suit - 1)), the 28 tableau cards
// column by column, each column from its bottom to its face-up top card, then the 24 stock cards from
// the bottom of the stock to its top.
using Deal = std::array<int, 52>;

constexpr int TableauCount = 28;
constexpr int StockCount = 24;

}  // namespace solver
