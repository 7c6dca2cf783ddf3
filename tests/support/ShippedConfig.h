#pragma once

#include <gtest/gtest.h>

#include <string>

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
