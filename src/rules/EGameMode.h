/*
 * Names the two game modes, each with a fixed 32-bit value.
 */
#pragma once

#include <cstdint>

enum class EGameMode : std::int32_t { Classic = 0, Journey = 1 };
