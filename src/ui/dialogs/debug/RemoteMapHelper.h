#pragma once

#include <cstddef>
#include <string>

#include "game/control/GameStartParam.h"
#include "platform/engine/Routine.h"

namespace Utils::DebugTool {

// Deals a hand fetched from a web address: a JSON object of piles, each a list of card codes.
class RemoteMapHelper {
public:
    static inline const std::string SeedId = "[debug_remote_map]";
    // A deal is well under a kilobyte; anything far larger is not one.
    static constexpr std::size_t MaxResponseBytes = 64 * 1024;

    // Fetches the deal and starts it; on any failure a toast says why and the hand in play stays.
    static platform::Routine StartRemoteGame(std::string url);
    // Appends each pile present in the text to the record's pile of the same name. False, with the
    // reason and the record untouched, when the text is no JSON object of card-code lists, the lists
    // together are not the 52 cards once each, a foundation is not one suit ascending from its Ace, or
    // every card is on the foundations already (no hand reaches a board that is won before it starts).
    static bool TryParseJson(const std::string& text, GameStartParam& param, std::string& reason);
};

}  // namespace Utils::DebugTool
