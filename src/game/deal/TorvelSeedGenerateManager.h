#pragma once

#include <array>

#include "game/deal/CardPos.h"

// The dealing order of the tableau: row by row, the first row across all seven columns, each
// following row one column shorter.
class TorvelSeedGenerateManager {
public:
    static constexpr int PlayAreaCount = 28;

    static TorvelSeedGenerateManager& Instance();

    // The position (column, row) of the `index`-th card dealt, 0..27.
    CardPos TorvelRow(int index) const { return playAreaPosition[static_cast<std::size_t>(index)]; }

    const std::array<CardPos, PlayAreaCount> playAreaPosition;

private:
    TorvelSeedGenerateManager();
};
