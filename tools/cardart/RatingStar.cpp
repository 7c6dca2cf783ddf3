/*
 * Builds one ten-corner outline and paints it twice, first as a faint shadow 3 units lower and
 * then in gold, before a short white stroke adds the highlight.
 */
#include "cardart/RatingStar.h"

#include <cmath>

#include "cardart/ArtStyle.h"
#include "cardart/Paint.h"

namespace cardart {

void DrawRatingStar(cairo_t* cr) {
    const double c = kRatingStarSize / 2;
    const double outer = c - 5, inner = outer * 0.45;
    const auto star = [&](double dy) {
        cairo_new_path(cr);
        for (int point = 0; point < 10; ++point) {
            const double angle = -M_PI / 2 + point * M_PI / 5;
            const double radius = point % 2 == 0 ? outer : inner;
            // The centre sits 3 below the middle because the two lower tips reach down only outer
            // * cos 36 degrees, about 35 of 43, which leaves spare room at the bottom.
            cairo_line_to(cr, c + radius * std::cos(angle), c + 3 + dy + radius * std::sin(angle));
        }
        cairo_close_path(cr);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    star(3);
    SetColor(cr, Hex(0x000000, 0.18));
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    star(0);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, 0, 0, kRatingStarSize);
    cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.88, 0.45);
    cairo_pattern_add_color_stop_rgb(gold, 1, 0.93, 0.6, 0.1);
    SetColor(cr, Hex(0xc98a10));
    cairo_set_line_width(cr, 6);
    // The gold fill then covers the inner half of this 6 wide stroke, so a rim of 3 stays visible.
    cairo_stroke_preserve(cr);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);
    // A highlight on the upper left arm.
    SetColor(cr, Hex(0xffffff, 0.45));
    cairo_move_to(cr, c - 4, c - outer * 0.55);
    cairo_line_to(cr, c - inner * 0.9, c - inner * 0.1);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

}  // namespace cardart
