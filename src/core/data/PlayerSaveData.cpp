/*
 * Repairs a player record so that both statistics blocks exist and the listed counts are not
 * negative. Check fills in the blocks first, then passes each count by name and pointer to
 * NotBelowZero, which corrects it in place.
 */
#include "core/data/PlayerSaveData.h"

#include <string>
#include <utility>

#include "platform/engine/Log.h"

namespace {

// A WinCount of -3 in the first block is logged as "Draw1.WinCount -3 below 0, set to 0"; zero and
// above pass silently.
void NotBelowZero(const std::string& field, int& count) {
    if (count >= 0) return;
    platform::Log::Warning("Player record: " + field + " " + std::to_string(count) + " below 0, set to 0");
    count = 0;
}

}  // namespace

void PlayerSaveData::Check() {
    for (auto* block : {&Draw1, &Draw3}) {
        // A newly emplaced block is all zero; Reset gives its shortest time and move the Unset
        // maximum instead.
        if (!*block) block->emplace().Reset();
    }
    for (auto [field, count] : {std::pair{"BestMove", &BestMove},
                                {"BestTime", &BestTime},
                                {"PlayCount", &PlayCount},
                                {"NewGameCount", &NewGameCount},
                                {"TodayPlayCount", &TodayPlayCount},
                                {"WinGameCount", &WinGameCount},
                                {"PlayerClickCount", &PlayerClickCount},
                                {"TotalAdCount", &TotalAdCount}}) {
        NotBelowZero(field, *count);
    }
    // Both blocks are dereferenced here, which relies on the first loop having filled them.
    for (auto [name, block] : {std::pair{"Draw1.", &*Draw1}, {"Draw3.", &*Draw3}}) {
        for (auto [field, count] : {std::pair{"GameCount", &block->GameCount},
                                    {"WinCount", &block->WinCount},
                                    {"ShortestTime", &block->ShortestTime},
                                    {"TotalTime", &block->TotalTime},
                                    {"ShortestMove", &block->ShortestMove},
                                    {"TotalMove", &block->TotalMove},
                                    {"WinStreak", &block->WinStreak},
                                    {"LongestWinStreak", &block->LongestWinStreak}}) {
            NotBelowZero(std::string(name) + field, *count);
        }
    }
}
