#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/config/RoundTableData.h"
#include "game/deal/MapLoader.h"
#include "platform/engine/FileIO.h"
#include "platform/json/JsonRecord.h"

// A configuration table as committed in assets/config, e.g. "game_config".
template <class T>
bool ReadShippedTable(const std::string& name, T& table, std::string& error) {
    const auto text = platform::ReadFile(std::string(KLONDIKE_SOURCE_DIR "/assets/config/") + name + ".json");
    if (!text) {
        error = "cannot read " + name;
        return false;
    }
    return platform::JsonFromText(*text, table, &error);
}

// ReadShippedTable in a test: a failure and an empty table when it does not read.
template <class T>
T LoadShippedTable(const std::string& name) {
    T table{};
    std::string error;
    EXPECT_TRUE(ReadShippedTable(name, table, error)) << name << ": " << error;
    return table;
}

// The committed seed tables and game configuration, read once per suite; the map loader reads the
// seed tables during each test.
class ShippedSeedTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        penko = LoadShippedTable<std::vector<RoundTableData>>("penko_config");
        dunmere = LoadShippedTable<std::vector<RoundTableData>>("dunmere_config");
        torvel = LoadShippedTable<std::vector<RoundTableData>>("torvel_config");
        game = LoadShippedTable<GameConfig>("game_config");
    }
    void SetUp() override { MapLoader::InitConfig(penko, dunmere, torvel); }
    void TearDown() override { MapLoader::InitConfig({}, {}, {}); }

    static inline std::vector<RoundTableData> penko, dunmere, torvel;
    static inline GameConfig game;
};
