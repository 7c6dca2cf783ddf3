#pragma once

#include <cairo.h>

#include "cardart/ArtStyle.h"

namespace cardart {

// The card back over the card's box: a rim, a lattice field inside a double frame and a central
// medallion holding the style's motif.
void DrawCardBack(cairo_t* cr, const ArtStyle& style);

}  // namespace cardart
