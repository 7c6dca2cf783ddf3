#pragma once

#include <cstdint>

namespace SDK::Track::CoreExts {

// How a hand ends; tracked as its number.
enum class EGameEndSource : std::int32_t {
    AutoWin = 0,
    Replay = 1,
    NewGame = 2,
    Win = 3,
    GameOver = 4,
    JourneyNewGame = 5,
    Journey = 6,
    JourneyReplay = 7,
    JourneyBack = 8,
};

}  // namespace SDK::Track::CoreExts
