/*
 * Paints the card back in layers, each over the last: rim, lattice field, frame line, medallion
 * and motif. The lattice is drawn larger than its field and cut to shape by a clip. The motifs
 * take the colour the caller has set, so DrawCardBack must choose the line colour before it
 * reaches them.
 */
#include "cardart/CardBack.h"

#include <array>
#include <numbers>

#include "cardart/CardSize.h"
#include "cardart/Paint.h"
#include "cardart/Suit.h"

namespace cardart {

namespace {

// Width of the rim: the field inside it measures 138 by 215 units.
constexpr double kInset = 8;

void Lattice(cairo_t* cr, const ArtStyle& style) {
    constexpr double kStep = 13;
    SetColor(cr, style.backLattice);
    cairo_set_line_width(cr, 1.8);
    // Two diagonals leave each point of the top edge, one to each side, and shift by the card's
    // height on the way down. Starts from -231 to 385 are therefore needed to fill both bottom
    // corners; the caller's clip removes the excess.
    for (double d = -kCardHeight; d < kCardWidth + kCardHeight; d += kStep) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + kCardHeight, kCardHeight);
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d - kCardHeight, kCardHeight);
    }
    cairo_stroke(cr);
}

void Moon(cairo_t* cr, double x, double y) {
    const double full = 2 * std::numbers::pi;
    // The group is a separate transparent layer. Without it the CLEAR step below would punch a
    // hole through the card already painted.
    cairo_push_group(cr);
    cairo_arc(cr, x, y, 17, 0, full);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // This disc sits up and to the right of the first and reaches past its rim, so clearing it
    // leaves a crescent open on that side, with the stars in the gap.
    cairo_arc(cr, x + 8, y - 6, 14, 0, full);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for (const auto& [sx, sy, r] :
         {std::array{x + 14.0, y - 8.0, 2.6}, std::array{x + 6.0, y - 14.0, 1.8}, std::array{x + 19.0, y + 2.0, 1.6}}) {
        // Starts each star afresh; otherwise a line would join it to the one before and the fill
        // would include the area between.
        cairo_new_sub_path(cr);
        cairo_arc(cr, sx, sy, r, 0, full);
    }
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void Leaf(cairo_t* cr, const ArtStyle& style, double x, double y) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // A quarter turn halved, anticlockwise on screen: the leaf's right tip points to the upper
    // right.
    cairo_rotate(cr, -std::numbers::pi / 4);
    cairo_move_to(cr, -21, 0);
    cairo_curve_to(cr, -10, -15, 12, -15, 21, 0);
    cairo_curve_to(cr, 12, 15, -10, 15, -21, 0);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The veins take the field's colour, so they look cut out of the leaf.
    SetColor(cr, style.backField);
    cairo_set_line_width(cr, 1.8);
    cairo_move_to(cr, -17, 0);
    cairo_line_to(cr, 17, 0);
    for (double vx : {-8.0, 0.0, 8.0}) {
        cairo_move_to(cr, vx, 0);
        cairo_line_to(cr, vx + 6, -6);
        cairo_move_to(cr, vx, 0);
        cairo_line_to(cr, vx + 6, 6);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

void DrawCardBack(cairo_t* cr, const ArtStyle& style) {
    constexpr double kMidX = kCardWidth / 2, kMidY = kCardHeight / 2;
    AppendRoundedRect(cr, 0.5, 0.5, kCardWidth - 1, kCardHeight - 1, kCardRadius);
    SetColor(cr, style.backRim);
    cairo_fill(cr);

    cairo_save(cr);
    AppendRoundedRect(cr, kInset, kInset, kCardWidth - 2 * kInset, kCardHeight - 2 * kInset, 6);
    SetColor(cr, style.backField);
    // Keeps the path after filling, so the same outline becomes the clip for the lattice.
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    Lattice(cr, style);
    cairo_restore(cr);

    SetColor(cr, style.backLine);
    AppendRoundedRect(cr, kInset + 5, kInset + 5, kCardWidth - 2 * kInset - 10, kCardHeight - 2 * kInset - 10, 4);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);

    // The filled disc hides the lattice, giving the motif a plain ground.
    cairo_arc(cr, kMidX, kMidY, 32, 0, 2 * std::numbers::pi);
    SetColor(cr, style.backField);
    cairo_fill_preserve(cr);
    SetColor(cr, style.backLine);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_arc(cr, kMidX, kMidY, 26, 0, 2 * std::numbers::pi);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);

    switch (style.backMotif) {
    case BackMotif::Spade:
        AppendSuitPath(cr, Suit::Spade, kMidX, kMidY, 32);
        cairo_fill(cr);
        break;
    // With this shift the crescent and its stars reach 19 units left and 18.6 right of the middle,
    // which balances them.
    case BackMotif::Moon: Moon(cr, kMidX - 2, kMidY + 2); break;
    case BackMotif::Leaf: Leaf(cr, style, kMidX, kMidY); break;
    }
}

}  // namespace cardart
