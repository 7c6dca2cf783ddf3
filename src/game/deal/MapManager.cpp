/*
 * Numbers the deal about to be made one past the deals already started, then picks by that number.
 */
#include "game/deal/MapManager.h"

#include "core/utils/Saturating.h"

MapManager& MapManager::Instance() {
    static MapManager manager;
    return manager;
}

std::optional<std::string> MapManager::CreateMap(int newGameCount) { return Pick(newGameCount, SeedState::Init); }

std::optional<std::string> MapManager::RecreateMap(int newGameCount, bool won) {
    return Pick(newGameCount, won ? SeedState::Win : SeedState::Lose);
}

std::optional<std::string> MapManager::Pick(int newGameCount, SeedState state) {
    const int n = SaturatingAdd(newGameCount, 1);
    // Four deals started gives 5, the last guide deal; five gives 6, an adaptive pick.
    if (n <= GuideGameCount) return _guideMgr->LoadGuideConfig(n);
    return _aSeedMgr->LoadTableSeedId(n, state);
}
