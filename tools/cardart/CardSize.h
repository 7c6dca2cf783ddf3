#pragma once

namespace cardart {

// Design units. The table lays seven columns across the 1080-unit portrait width and cards are
// 231 tall, so 154 wide keeps the classic 2:3 card.
inline constexpr double kCardWidth = 154;
inline constexpr double kCardHeight = 231;
inline constexpr double kCardRadius = 10;

}  // namespace cardart
