#pragma once

#include <string>
#include <vector>

// A row of the adaptive pick: the seed ids of difficulty columns 3 to 9 and of the dead deals.
struct TableTorvelSeedConfig {
    int Id = 0;
    std::string Round3, Round4, Round5, Round6, Round7, Round8, Round9, RoundFail;

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("Round3", Round3);
        v("Round4", Round4);
        v("Round5", Round5);
        v("Round6", Round6);
        v("Round7", Round7);
        v("Round8", Round8);
        v("Round9", Round9);
        v("RoundFail", RoundFail);
    }
};

// The seed id of one guided first game.
struct TableGuideSeedConfig {
    int GuideTableId = 0;
    std::string SeedName;

    template <class V>
    void Fields(V& v) {
        v("GuideTableId", GuideTableId);
        v("SeedName", SeedName);
    }
};

// The table "game_config".
struct GameConfig {
    std::vector<TableTorvelSeedConfig> TableTorvelSeed;
    std::vector<TableGuideSeedConfig> TableGuideSeed;

    template <class V>
    void Fields(V& v) {
        v("TableTorvelSeed", TableTorvelSeed);
        v("TableGuideSeed", TableGuideSeed);
    }
};
