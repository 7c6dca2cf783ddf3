#pragma once

#include <cstdint>

// The source of a deal; stored with the hand and reported by tracking.
enum class DataChannel : std::int32_t { Castrel = 0, _quillet = 1, Dunmere = 2, Penko = 3, Torvel = 4, None = 100 };
