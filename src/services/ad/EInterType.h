#pragma once

namespace Handlers {

// The occasion an interstitial is asked for at.
enum class EInterType : int { GameStart = 0, GameEnd = 1, Refresh = 2, StockClick = 3 };

}  // namespace Handlers
