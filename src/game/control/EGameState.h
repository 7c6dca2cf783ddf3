/*
 * Names the states a hand can be in; None means no state.
 */
#pragma once

#include <cstdint>

enum class EGameState : std::int32_t { None = 0, Start = 1, Idle = 2, Pause = 3, Failure = 4, Success = 5 };
