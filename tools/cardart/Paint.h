#pragma once

#include <string_view>

#include <cairo.h>

#include "cardart/ArtStyle.h"

namespace cardart {

void SetColor(cairo_t* cr, Rgba color);

void AppendRoundedRect(cairo_t* cr, double x, double y, double width, double height, double radius);

// Bold rank text ("DejaVu Sans"), placed by its ink box: the point (x, y) is where the box's
// fraction (anchorX, anchorY) lands, so (0, 0) is the top left corner and (0.5, 0.5) the centre.
// Text wider than `maxWidth` (when positive) is narrowed to fit.
void FillText(cairo_t* cr, std::string_view text, double size, double x, double y, double anchorX, double anchorY,
              double maxWidth = 0);

// Frees the font and drawing caches that cairo and fontconfig keep for the whole process, so a
// leak checker sees a clean exit. Call once, after the last drawing.
void ReleaseDrawingCaches();

}  // namespace cardart
