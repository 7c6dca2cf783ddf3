#pragma once

#include <cstdint>

// The result handed to a deal pick: Init when there is none (the first pick or a repair).
enum class SeedState : std::int32_t { None = 0, Win = 1, Lose = 2, Init = 3 };
