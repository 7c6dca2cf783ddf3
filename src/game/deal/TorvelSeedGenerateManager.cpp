/*
 * Builds the tableau's dealing order once, at first use, and keeps it as a constant table.
 */
#include "game/deal/TorvelSeedGenerateManager.h"

namespace {

std::array<CardPos, TorvelSeedGenerateManager::PlayAreaCount> DealingOrder() {
    std::array<CardPos, TorvelSeedGenerateManager::PlayAreaCount> order{};
    std::size_t next = 0;
    for (int row = 0; row < 7; ++row) {
        // Starting at column = row skips finished columns, so the rows add 7 + 6 + ... + 1 = 28
        // entries, exactly filling the array; index 7 is column 1, row 1.
        for (int column = row; column < 7; ++column) order[next++] = {column, row};
    }
    return order;
}

}  // namespace

TorvelSeedGenerateManager& TorvelSeedGenerateManager::Instance() {
    static TorvelSeedGenerateManager manager;
    return manager;
}

TorvelSeedGenerateManager::TorvelSeedGenerateManager() : playAreaPosition(DealingOrder()) {}
