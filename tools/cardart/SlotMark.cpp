/*
 * Draws the card-sized outline of an empty pile and puts the sign for its kind in the middle, all
 * in the colours of the given style.
 */
#include "cardart/SlotMark.h"

#include <cmath>
#include <numbers>

#include "cardart/CardSize.h"
#include "cardart/Paint.h"

namespace cardart {

namespace {

// A circular arrow, open at the top right, its head pointing clockwise.
void Recycle(cairo_t* cr, double x, double y) {
    constexpr double kRadius = 30;
    const double start = -std::numbers::pi / 3;
    // The arc sweeps 291.6 degrees clockwise from -60, so it ends at 231.6 and leaves a gap of
    // about 68 degrees.
    const double end = start + 1.62 * std::numbers::pi;
    cairo_arc(cr, x, y, kRadius, start, end);
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    const double tipX = x + kRadius * std::cos(end), tipY = y + kRadius * std::sin(end);
    const double along = end + std::numbers::pi / 2;  // the direction the arc runs at its end
    const double ax = std::cos(along), ay = std::sin(along), nx = std::cos(end), ny = std::sin(end);
    // The head's point lies 14 units ahead of the arc's end along its direction; the base lies 4
    // behind it and reaches 12 to either side, wider than the 8-unit line.
    cairo_move_to(cr, tipX + ax * 14, tipY + ay * 14);
    cairo_line_to(cr, tipX + nx * 12 - ax * 4, tipY + ny * 12 - ay * 4);
    cairo_line_to(cr, tipX - nx * 12 - ax * 4, tipY - ny * 12 - ay * 4);
    cairo_close_path(cr);
    cairo_fill(cr);
}

}  // namespace

void DrawSlotMark(cairo_t* cr, const ArtStyle& style, SlotKind kind) {
    AppendRoundedRect(cr, 2, 2, kCardWidth - 4, kCardHeight - 4, kCardRadius);
    SetColor(cr, style.markFill);
    // Keeps the path, so the stroke below follows the same outline.
    cairo_fill_preserve(cr);
    SetColor(cr, style.markLine);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);

    // Recycle and FillText paint with the current colour, so it must be set before the switch.
    SetColor(cr, style.markIcon);
    constexpr double kMidX = kCardWidth / 2, kMidY = kCardHeight / 2;
    switch (kind) {
    case SlotKind::Stock: Recycle(cr, kMidX, kMidY); break;
    case SlotKind::Column: FillText(cr, "K", 76, kMidX, kMidY, 0.5, 0.5); break;
    case SlotKind::Foundation: FillText(cr, "A", 76, kMidX, kMidY, 0.5, 0.5); break;
    }
}

}  // namespace cardart
