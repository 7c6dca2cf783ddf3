#pragma once

#include <cairo.h>

#include "cardart/Suit.h"

namespace cardart {

inline constexpr double kTipIconSize = 48;

// The suit inline in goal texts: a light rounded chip with the suit in its usual colour, so it
// reads on both light and dark banners.
void DrawTipIcon(cairo_t* cr, Suit suit);

}  // namespace cardart
