#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/GameConfig.h"

// The fixed deals of a new player's first games.
class GuideSeedManager {
public:
    static GuideSeedManager& Instance();
    void ResetForTests() { guideSeedConfigs.clear(); }

    // The SeedName of the first row for game `n`; nothing when no row has it.
    std::optional<std::string> LoadGuideConfig(int n) const;
    int seedCount() const { return static_cast<int>(guideSeedConfigs.size()); }

    std::vector<TableGuideSeedConfig> guideSeedConfigs;
};
