#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/config/RoundTableData.h"
#include "seeds/Deal.h"
#include "seeds/DealGrade.h"
#include "seeds/SeedFormat.h"

namespace seedgen {

// One generated deal on its way into the tables.
struct SeedEntry {
    int Number = 0;
    std::string TableId;
    SeedFormat Format = SeedFormat::Penko;
    Deal Cards{};
    Grade Score;
};

// The four tables: the three seed tables and "game_config".
class SeedTables {
public:
    // Ids run through the deals in order: number i is a Dunmere seed, a Penko seed or a Torvel seed
    // (every other one in dealing order) by i mod 3, and each id contains its source word.
    static SeedEntry Name(int number, const Deal& deal);

    // `guide` become the guide games in their order, `columns[c]` fill Round<c + 3> from the first row
    // on, `dead` RoundFail. Each of them gets a row in its seed table, the rows in the order of their
    // numbers. Difficulty is the column's number, 1 for a guide deal and 10 for a dead one; WinningRate
    // the measured win rate.
    void Fill(const std::vector<SeedEntry>& guide, const std::vector<std::vector<SeedEntry>>& columns,
              const std::vector<SeedEntry>& dead);

    // "penko_config.json", "dunmere_config.json", "torvel_config.json" and "game_config.json".
    bool Write(const std::filesystem::path& folder, std::string& error) const;

    std::vector<RoundTableData> Penko, Dunmere, Torvel;
    ::GameConfig GameConfig;

private:
    void AddRow(const SeedEntry& entry, int difficulty);
};

}  // namespace seedgen
