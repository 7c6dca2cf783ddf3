#pragma once

#include <cstdint>

// Cards per tap on the stock. The values are part of tracking.
enum class EDrawMode : std::int32_t { Draw1 = 0, Draw3 = 1 };
