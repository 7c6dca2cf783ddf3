/*
 * Tells three areas apart; a value-initialised variable holds None, which is 0.
 */
#pragma once

#include <cstdint>

enum class GameArea : std::int32_t { None = 0, Deal = 1, Play = 2, Receive = 3 };
