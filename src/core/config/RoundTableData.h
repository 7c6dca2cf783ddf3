#pragma once

#include <string>

// One row of a seed table ("penko_config", "dunmere_config", "torvel_config").
struct RoundTableData {
    std::string TableId;
    std::string Seed;
    int Difficulty = 0;
    std::string WinningRate;

    template <class V>
    void Fields(V& v) {
        v("TableId", TableId);
        v("Seed", Seed);
        v("Difficulty", Difficulty);
        v("WinningRate", WinningRate);
    }
};
