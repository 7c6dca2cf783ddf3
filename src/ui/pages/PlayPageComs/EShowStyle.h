#pragma once

namespace Managers::UI::Pages::PlayPageComs {

// What the score panel shows.
enum class EShowStyle : int { InVisible = 0, ScoreOnly = 1, TimeAndMoves = 2, Full = 3 };

}  // namespace Managers::UI::Pages::PlayPageComs
