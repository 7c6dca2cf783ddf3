#pragma once

#include <cairo.h>

namespace cardart {

// The glow reaches this far outside the card on each side.
inline constexpr double kGlowMargin = 14;

// The highlight laid over a card for hints and lit cards: a warm ring on the card's edge fading
// outwards and a little inwards, clear in the middle so the face stays readable. The box is the
// card grown by kGlowMargin on every side.
void DrawCardGlow(cairo_t* cr);

}  // namespace cardart
