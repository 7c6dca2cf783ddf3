#pragma once

#include <optional>
#include <string>

#include "game/deal/GuideSeedManager.h"
#include "game/deal/TorvelSeedPresenter.h"

// Chooses the seed id of the next classic deal: the guide deals for the first five games, then the
// adaptive pick.
class MapManager {
public:
    static constexpr int GuideGameCount = 5;

    static MapManager& Instance();

    void Init() {}
    // When no next seed id is stored; `newGameCount` counts the classic new deals started so far.
    std::optional<std::string> CreateMap(int newGameCount);
    // When a classic hand ends.
    std::optional<std::string> RecreateMap(int newGameCount, bool won);

    GuideSeedManager* _guideMgr = &GuideSeedManager::Instance();
    TorvelSeedPresenter* _aSeedMgr = &TorvelSeedPresenter::Instance();

private:
    std::optional<std::string> Pick(int newGameCount, SeedState state);
};
