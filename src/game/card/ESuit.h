#pragma once

#include <cstdint>

// The values are part of the save format and of tracking.
enum class ESuit : std::int32_t { Spade = 1, Diamond = 2, Club = 3, Heart = 4 };
