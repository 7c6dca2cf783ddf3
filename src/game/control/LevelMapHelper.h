#pragma once

#include <optional>
#include <string>

#include "core/data/InGameSaveData.h"

// Turns a seed id into the dealt piles of an in-game record.
class LevelMapHelper {
public:
    // Deals the seed id into the record; a seed id that cannot be dealt deals the fixed fallback deal
    // instead and logs the failure.
    static void CreateGame(std::optional<std::string> seedId, int todayGameCount, InGameSaveData& record);
    // Throws when the seed id gives no deal of at least 28 cards.
    static void InnerCreateGame(const std::optional<std::string>& seedId, int todayGameCount, InGameSaveData& record);
};
