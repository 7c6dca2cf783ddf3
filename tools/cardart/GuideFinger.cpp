#include "cardart/GuideFinger.h"

#include <cmath>

#include "cardart/ArtStyle.h"
#include "cardart/Paint.h"

namespace cardart {

namespace {

// The glove's outline: the raised index finger, three folded fingers, the thumb and the cuff.
void AppendHand(cairo_t* cr, double dx, double dy) {
    const double w = kGuideFingerWidth;
    cairo_new_path(cr);
    cairo_move_to(cr, dx + w * 0.42, dy + 64);
    cairo_line_to(cr, dx + w * 0.42, dy + 12);
    cairo_arc(cr, dx + w * 0.5, dy + 12, w * 0.08, M_PI, 2 * M_PI);
    cairo_line_to(cr, dx + w * 0.58, dy + 50);
    // Three knuckles of the folded fingers.
    cairo_curve_to(cr, dx + w * 0.62, dy + 44, dx + w * 0.72, dy + 44, dx + w * 0.73, dy + 54);
    cairo_curve_to(cr, dx + w * 0.76, dy + 48, dx + w * 0.86, dy + 50, dx + w * 0.86, dy + 60);
    cairo_curve_to(cr, dx + w * 0.9, dy + 58, dx + w * 0.96, dy + 62, dx + w * 0.95, dy + 72);
    cairo_curve_to(cr, dx + w * 0.95, dy + 90, dx + w * 0.88, dy + 100, dx + w * 0.78, dy + 104);
    cairo_line_to(cr, dx + w * 0.36, dy + 104);
    // The thumb, folded across the palm.
    cairo_curve_to(cr, dx + w * 0.26, dy + 96, dx + w * 0.12, dy + 80, dx + w * 0.1, dy + 70);
    cairo_curve_to(cr, dx + w * 0.08, dy + 62, dx + w * 0.2, dy + 58, dx + w * 0.27, dy + 66);
    cairo_line_to(cr, dx + w * 0.42, dy + 78);
    cairo_close_path(cr);
}

}  // namespace

void DrawGuideFinger(cairo_t* cr) {
    const double w = kGuideFingerWidth;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A soft shadow down and to the right.
    AppendHand(cr, 3, 4);
    SetColor(cr, Hex(0x000000, 0.25));
    cairo_fill(cr);
    AppendHand(cr, 0, 0);
    cairo_pattern_t* glove = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgb(glove, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(glove, 1, 0.86, 0.88, 0.9);
    cairo_set_source(cr, glove);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glove);
    SetColor(cr, Hex(0x2b2f36));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    // Creases between the folded fingers and the cuff band.
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double x : {0.73, 0.86}) {
        cairo_move_to(cr, w * x, 56);
        cairo_line_to(cr, w * x, 66);
    }
    cairo_stroke(cr);
    AppendRoundedRect(cr, w * 0.34, 104, w * 0.48, 13, 4);
    SetColor(cr, Hex(0x4a90d9));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x2b2f36));
    cairo_stroke(cr);
}

}  // namespace cardart
