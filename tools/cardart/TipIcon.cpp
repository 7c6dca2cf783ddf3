/*
 * Draws a white chip with a faint rim, then appends the suit's path in the centre and fills it
 * with the normal style's red or black ink.
 */
#include "cardart/TipIcon.h"

#include "cardart/ArtStyle.h"
#include "cardart/Paint.h"

namespace cardart {

void DrawTipIcon(cairo_t* cr, Suit suit) {
    AppendRoundedRect(cr, 2, 2, kTipIconSize - 4, kTipIconSize - 4, 9);
    SetColor(cr, Hex(0xffffff));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x000000, 0.25));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    SetColor(cr, IsRed(suit) ? kNormalStyle.redInk : kNormalStyle.blackInk);
    AppendSuitPath(cr, suit, kTipIconSize / 2, kTipIconSize / 2, 34);
    cairo_fill(cr);
}

}  // namespace cardart
