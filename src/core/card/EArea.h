#pragma once

#include <cstdint>

// The values are part of the save format and of tracking. Fundamental is the foundations.
enum class EArea : std::int32_t { Stock = 0, Tableau = 1, Fundamental = 2 };
