#pragma once

#include <cstdint>

// The values are part of the save format and of tracking.
enum class EColor : std::int32_t { Red = 0, Black = 1 };
