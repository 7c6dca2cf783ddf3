#pragma once

#include <cairo.h>

namespace cardart {

// Design size of the loading page's title art.
inline constexpr double kTitleWidth = 820, kTitleHeight = 560;

// The loading page's title: the four aces fanned over the game's name.
void DrawTitle(cairo_t* cr);

}  // namespace cardart
