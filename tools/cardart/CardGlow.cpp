/*
 * Builds a soft ring from overlaid translucent strokes, then draws a solid line on the card's
 * edge.
 */
#include "cardart/CardGlow.h"

#include "cardart/ArtStyle.h"
#include "cardart/CardSize.h"
#include "cardart/Paint.h"

namespace cardart {

void DrawCardGlow(cairo_t* cr) {
    constexpr Rgba kGold = Hex(0xffd23f);
    constexpr int kPasses = 10;
    for (int pass = 0; pass < kPasses; ++pass) {
        // Widths shrink from 28 to 2.8 units, so layers pile up towards the edge: ten there give
        // about 65% cover, while three at 10 units away give 27%.
        const double width = 2 * kGlowMargin * (kPasses - pass) / kPasses;
        AppendRoundedRect(cr, kGlowMargin, kGlowMargin, kCardWidth, kCardHeight, kCardRadius);
        SetColor(cr, {kGold.r, kGold.g, kGold.b, 0.1});
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    AppendRoundedRect(cr, kGlowMargin, kGlowMargin, kCardWidth, kCardHeight, kCardRadius);
    SetColor(cr, kGold);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
}

}  // namespace cardart
