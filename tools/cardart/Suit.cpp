/*
 * Names the suits, tells their colour and builds their outlines. AppendSuitPath maps a unit box
 * onto the wanted place and size, then lets one shape function add its curves; nothing is painted
 * here, so the caller fills or strokes the path afterwards.
 */
#include "cardart/Suit.h"

#include <numbers>

namespace cardart {

std::string_view SuitName(Suit suit) {
    switch (suit) {
    case Suit::Spade: return "Spade";
    case Suit::Diamond: return "Diamond";
    case Suit::Club: return "Club";
    case Suit::Heart: return "Heart";
    }
    // Reached only by a value that is none of the four enumerators.
    return "";
}

bool IsRed(Suit suit) { return suit == Suit::Diamond || suit == Suit::Heart; }

namespace {

// The shapes live in a unit box (-0.5..0.5 both ways, y down) and every closed part runs clockwise
// on screen, so the non-zero fill joins the overlapping parts of a club instead of cutting holes.

void Heart(cairo_t* cr) {
    // From the bottom point up the left side to the notch at (0, -0.3), then the mirror image back
    // down.
    cairo_move_to(cr, 0, 0.46);
    cairo_curve_to(cr, -0.2, 0.28, -0.5, 0.06, -0.5, -0.19);
    cairo_curve_to(cr, -0.5, -0.4, -0.36, -0.5, -0.24, -0.5);
    cairo_curve_to(cr, -0.11, -0.5, -0.03, -0.42, 0, -0.3);
    cairo_curve_to(cr, 0.03, -0.42, 0.11, -0.5, 0.24, -0.5);
    cairo_curve_to(cr, 0.36, -0.5, 0.5, -0.4, 0.5, -0.19);
    cairo_curve_to(cr, 0.5, 0.06, 0.2, 0.28, 0, 0.46);
    cairo_close_path(cr);
}

void Diamond(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.1, -0.32, 0.24, -0.14, 0.4, 0);
    cairo_curve_to(cr, 0.24, 0.14, 0.1, 0.32, 0, 0.5);
    cairo_curve_to(cr, -0.1, 0.32, -0.24, 0.14, -0.4, 0);
    cairo_curve_to(cr, -0.24, -0.14, -0.1, -0.32, 0, -0.5);
    cairo_close_path(cr);
}

// A flared foot from the bottom of the body down to the box's floor.
void Stem(cairo_t* cr, double top) {
    cairo_move_to(cr, -0.045, top);
    cairo_line_to(cr, 0.045, top);
    cairo_curve_to(cr, 0.06, 0.36, 0.12, 0.45, 0.22, 0.5);
    cairo_line_to(cr, -0.22, 0.5);
    cairo_curve_to(cr, -0.12, 0.45, -0.06, 0.36, -0.045, top);
    cairo_close_path(cr);
}

void Spade(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.2, -0.3, 0.5, -0.12, 0.5, 0.1);
    cairo_curve_to(cr, 0.5, 0.28, 0.37, 0.36, 0.25, 0.36);
    cairo_curve_to(cr, 0.14, 0.36, 0.05, 0.3, 0, 0.2);
    cairo_curve_to(cr, -0.05, 0.3, -0.14, 0.36, -0.25, 0.36);
    cairo_curve_to(cr, -0.37, 0.36, -0.5, 0.28, -0.5, 0.1);
    cairo_curve_to(cr, -0.5, -0.12, -0.2, -0.3, 0, -0.5);
    cairo_close_path(cr);
    // The stem starts at 0.15, above the notch at 0.2, so the two parts overlap without a gap.
    Stem(cr, 0.15);
}

void Club(cairo_t* cr) {
    // A lobe of 0.235 centred 0.265 away from the middle just reaches the box's edge at 0.5.
    constexpr double kLobe = 0.235;
    const double full = 2 * std::numbers::pi;
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -0.265, kLobe, 0, full);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, -0.265, 0.1, kLobe, 0, full);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.265, 0.1, kLobe, 0, full);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // The two side lobes do not touch each other, so this disc closes the middle and gives the
    // stem a body to start in.
    cairo_arc(cr, 0, 0.0, 0.14, 0, full);
    cairo_close_path(cr);
    Stem(cr, 0.05);
}

}  // namespace

void AppendSuitPath(cairo_t* cr, Suit suit, double x, double y, double height) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The height must not be zero, since cairo cannot work with a scale that has no inverse.
    cairo_scale(cr, height, height);
    switch (suit) {
    case Suit::Spade: Spade(cr); break;
    case Suit::Diamond: Diamond(cr); break;
    case Suit::Club: Club(cr); break;
    case Suit::Heart: Heart(cr); break;
    }
    // The points already added stay where they are; undoing the scale here keeps it from widening
    // a line the caller strokes later. For example, height 34 at y 24 puts a spade between 7 and
    // 41.
    cairo_restore(cr);
}

}  // namespace cardart
