/*
 * Scans the loaded guide rows in order for a game number and returns a copy of its seed name.
 */
#include "game/deal/GuideSeedManager.h"

GuideSeedManager& GuideSeedManager::Instance() {
    static GuideSeedManager manager;
    return manager;
}

std::optional<std::string> GuideSeedManager::LoadGuideConfig(int n) const {
    for (const auto& row : guideSeedConfigs) {
        if (row.GuideTableId == n) return row.SeedName;
    }
    return std::nullopt;
}
