#pragma once

#include <cstdint>

namespace SDK::Track::CoreExts {

// Why a hand starts; tracked as its number.
enum class EGameStartSource : std::int32_t {
    ColdStart = 0,
    Replay = 1,
    NewGame = 2,
    Journey = 6,
    JourneyNewGame = 7,
    NewGameAfterSuccess = 8,
    NewGameAfterFailure = 9,
    JourneyReplay = 10,
};

}  // namespace SDK::Track::CoreExts
