#pragma once

#include <cairo.h>

#include "cardart/ArtStyle.h"
#include "cardart/Suit.h"

namespace cardart {

// One card face over the card's box (kCardWidth by kCardHeight design units at the origin):
// the rank and the suit large in the top corners (the part left in view when cards overlap), the
// same turned over at the bottom, and in the middle one big pip for an ace, the classic pip
// pattern for 2 to 10, or a framed letter under its own motif (plume, tiara, crown) for J, Q, K. A rank outside 1..13
// gets the bare ground.
void DrawCardFace(cairo_t* cr, const ArtStyle& style, Suit suit, int rank);

}  // namespace cardart
