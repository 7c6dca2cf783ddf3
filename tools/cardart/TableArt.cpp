/*
 * Paints the table and the two bars as gradients taken from the style. The functions set a
 * rectangle as the path first, then build a pattern and hand it to FillWith, which paints that
 * path.
 */
#include "cardart/TableArt.h"

#include "cardart/Paint.h"

namespace cardart {

namespace {

void AddStop(cairo_pattern_t* pattern, double offset, Rgba color) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, color.r, color.g, color.b, color.a);
}

// Takes over the caller's pattern: it is released here and must not be used afterwards.
void FillWith(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

}  // namespace

void DrawTable(cairo_t* cr, const ArtStyle& style) {
    cairo_rectangle(cr, 0, 0, kTableWidth, kTableHeight);
    // The light sits a little above the middle, at y 806, with a radius of 1190. The bottom
    // corners are about 1238 away, and there cairo carries the last colour on.
    cairo_pattern_t* light = cairo_pattern_create_radial(kTableWidth / 2, kTableHeight * 0.42, 0, kTableWidth / 2,
                                                         kTableHeight * 0.42, kTableHeight * 0.62);
    AddStop(light, 0, style.tableCentre);
    AddStop(light, 1, style.tableEdge);
    FillWith(cr, light);
}

void DrawToolBar(cairo_t* cr, const ArtStyle& style) {
    cairo_rectangle(cr, 0, 0, kTableWidth, kToolBarHeight);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, kToolBarHeight);
    AddStop(shade, 0, style.paneTop);
    AddStop(shade, 1, style.paneBottom);
    FillWith(cr, shade);

    SetColor(cr, {1, 1, 1, 0.18});
    cairo_rectangle(cr, 0, 0, kTableWidth, 2);
    cairo_fill(cr);

    const double dashes[] = {12, 7};
    cairo_set_dash(cr, dashes, 2, 0);
    SetColor(cr, style.paneStitch);
    cairo_set_line_width(cr, 2.5);
    for (double y : {12.0, kToolBarHeight - 12}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kTableWidth, y);
    }
    cairo_stroke(cr);
    // The dash pattern would otherwise stay on the context and break up later lines.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void DrawScorePanel(cairo_t* cr, const ArtStyle& style) {
    // Stops 3 units short, so the rule below does not lie over the translucent shade and mix with
    // it.
    cairo_rectangle(cr, 0, 0, kTableWidth, kScorePanelHeight - 3);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, kScorePanelHeight);
    AddStop(shade, 0, style.panelTop);
    AddStop(shade, 1, style.panelBottom);
    FillWith(cr, shade);
    SetColor(cr, style.panelLine);
    cairo_rectangle(cr, 0, kScorePanelHeight - 3, kTableWidth, 3);
    cairo_fill(cr);
}

}  // namespace cardart
