/*
 * Small cairo helpers shared by the drawing code; text and shapes are placed in the caller's
 * current coordinates.
 */
#include "cardart/Paint.h"

#include <numbers>
#include <string>

#include <fontconfig/fontconfig.h>

namespace cardart {

void SetColor(cairo_t* cr, Rgba color) { cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a); }

void AppendRoundedRect(cairo_t* cr, double x, double y, double width, double height, double radius) {
    const double quarter = std::numbers::pi / 2;
    // Without a new sub-path cairo would draw a line from the current point to the first arc. The
    // arcs then run clockwise from the top right, and cairo joins them with the straight edges.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - radius, y + radius, radius, -quarter, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, quarter);
    cairo_arc(cr, x + radius, y + height - radius, radius, quarter, 2 * quarter);
    cairo_arc(cr, x + radius, y + radius, radius, 2 * quarter, 3 * quarter);
    cairo_close_path(cr);
}

void FillText(cairo_t* cr, std::string_view text, double size, double x, double y, double anchorX, double anchorY,
              double maxWidth) {
    // Cairo needs a terminated string, which a view does not promise.
    const std::string owned(text);
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ink;
    cairo_text_extents(cr, owned.c_str(), &ink);
    // Only the width shrinks: ink 200 wide with a limit of 150 gives 0.75, and anchor 0.5 then
    // shifts it left by 75.
    const double squeeze = maxWidth > 0 && ink.width > maxWidth ? maxWidth / ink.width : 1;
    cairo_translate(cr, x - anchorX * ink.width * squeeze, y - anchorY * ink.height);
    cairo_scale(cr, squeeze, 1);
    cairo_move_to(cr, -ink.x_bearing, -ink.y_bearing);
    cairo_show_text(cr, owned.c_str());
    cairo_restore(cr);
}

void ReleaseDrawingCaches() {
    // Cairo goes first, as its cached fonts may still hold fontconfig objects.
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace cardart
