/*
 * Draws a card face from the ground up: the ground with its edge, the two corner indices, then the
 * middle chosen by rank. Most helpers fill with whatever colour is current, so DrawCardFace sets
 * the suit's ink once and the ace and pips rely on it. Court pictures change colours as they go
 * and are handed the ink for that reason. Helpers that move or turn the coordinates save and
 * restore the cairo state, so the next one starts from the card's own origin.
 */
#include "cardart/CardFace.h"

#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "cardart/CardSize.h"
#include "cardart/Paint.h"

namespace cardart {

namespace {

constexpr double kMidX = kCardWidth / 2;
constexpr double kMidY = kCardHeight / 2;

// Ranks 2 to 10 are written as digits, so 10 is the one text with two characters.
std::string RankText(int rank) {
    switch (rank) {
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default: return std::to_string(rank);
    }
}

void FillSuit(cairo_t* cr, Suit suit, double x, double y, double height, bool upsideDown = false) {
    cairo_save(cr);
    // Moving to the pip's centre first makes the half turn happen in place.
    cairo_translate(cr, x, y);
    if (upsideDown) cairo_rotate(cr, std::numbers::pi);
    AppendSuitPath(cr, suit, 0, 0, height);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Ground(cairo_t* cr, const ArtStyle& style) {
    // A stroke lies half on each side of its path. Inset by 0.75, the 1.5-wide edge ends exactly
    // at the box, from 0 to 154 across, and is not cut off.
    AppendRoundedRect(cr, 0.75, 0.75, kCardWidth - 1.5, kCardHeight - 1.5, kCardRadius);
    SetColor(cr, style.face);
    cairo_fill_preserve(cr);
    SetColor(cr, style.faceEdge);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Rank at the top left, suit at the top right, both tall enough to read on a phone.
void CornerIndex(cairo_t* cr, Suit suit, int rank) {
    FillText(cr, RankText(rank), 50, 9, 8, 0, 0, 76);
    FillSuit(cr, suit, kCardWidth - 26, 26, 34);
}

void Ace(cairo_t* cr, Suit suit) { FillSuit(cr, suit, kMidX, kMidY, 86); }

// Pip centres on a grid of three columns (0, 0.5, 1) and rows from 0 to 1, as on classic cards;
// pips below the middle stand upside down.
const std::vector<std::pair<double, double>>& PipLayout(int rank) {
    // Indexed directly by rank, so places 0 and 1 are empty fillers and a rank above 10 would read
    // past the end. Being static, the table is built once and can be returned by reference.
    static const std::vector<std::pair<double, double>> layouts[11] = {
        {},
        {},
        {{0.5, 0}, {0.5, 1}},
        {{0.5, 0}, {0.5, 0.5}, {0.5, 1}},
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {0.5, 0.5}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0.5, 0.75}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {0, 1.0 / 3}, {1, 1.0 / 3}, {0.5, 0.5}, {0, 2.0 / 3}, {1, 2.0 / 3}, {0, 1}, {1, 1}},
        {{0, 0},
         {1, 0},
         {0.5, 1.0 / 6},
         {0, 1.0 / 3},
         {1, 1.0 / 3},
         {0, 2.0 / 3},
         {1, 2.0 / 3},
         {0.5, 5.0 / 6},
         {0, 1},
         {1, 1}},
    };
    return layouts[rank];
}

void Pips(cairo_t* cr, Suit suit, int rank) {
    constexpr double kLeft = 44, kRight = kCardWidth - 44, kTop = 72, kBottom = kCardHeight - 72;
    // The 9 and 10 have four rows in the outer columns, 87 / 3 = 29 units apart. Pips 30 tall
    // would touch there, while 26 leaves a gap.
    const double height = rank >= 9 ? 26 : 30;
    for (const auto& [column, row] : PipLayout(rank)) {
        // For the 9, the pip at column 1, row 2/3 lands at x = 44 + 66 = 110 and y = 72 + 58 =
        // 130, upside down. A pip in the exact middle row stays upright, because 0.5 is not above
        // 0.5.
        FillSuit(cr, suit, kLeft + column * (kRight - kLeft), kTop + row * (kBottom - kTop), height, row > 0.5);
    }
}

// Jack: a plume.
void Plume(cairo_t* cr, const ArtStyle& style, Rgba ink) {
    cairo_save(cr);
    cairo_translate(cr, kMidX, 81);
    // Tilts the feather by about 34 degrees so that its right end rises.
    cairo_rotate(cr, -0.6);
    cairo_move_to(cr, -26, 0);
    cairo_curve_to(cr, -10, -13, 14, -12, 26, 0);
    cairo_curve_to(cr, 14, 12, -10, 13, -26, 0);
    cairo_close_path(cr);
    SetColor(cr, style.courtAccent);
    cairo_fill_preserve(cr);
    SetColor(cr, ink);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // The shaft starts at -30, four units beyond the vane's end at -26, and so shows as a short
    // quill. Five pairs of barbs slant from it towards the raised tip.
    cairo_move_to(cr, -30, 0);
    cairo_line_to(cr, 22, 0);
    for (int barb = -2; barb <= 2; ++barb) {
        cairo_move_to(cr, barb * 8.0, 0);
        cairo_line_to(cr, barb * 8.0 + 5, -7);
        cairo_move_to(cr, barb * 8.0, 0);
        cairo_line_to(cr, barb * 8.0 + 5, 7);
    }
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Queen: a tiara of pearls round a gem.
void Tiara(cairo_t* cr, const ArtStyle& style, Rgba ink) {
    cairo_save(cr);
    cairo_translate(cr, kMidX, 84);
    cairo_move_to(cr, -28, 8);
    cairo_curve_to(cr, -20, -10, 20, -10, 28, 8);
    cairo_curve_to(cr, 18, 2, -18, 2, -28, 8);
    cairo_close_path(cr);
    SetColor(cr, style.courtAccent);
    cairo_fill_preserve(cr);
    SetColor(cr, ink);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    for (int i = -2; i <= 2; ++i) {
        // The middle place belongs to the gem drawn below.
        if (i == 0) continue;
        const double t = i / 2.5;
        cairo_new_sub_path(cr);
        // The pearls follow the band's curve: i = 1 gives t = 0.4 and a centre at (9.6, -3.56), i
        // = 2 gives t = 0.8 and (19.2, 0.76), so the outer ones sit lower.
        cairo_arc(cr, t * 24, -5 + t * t * 9, 3.4, 0, 2 * std::numbers::pi);
    }
    SetColor(cr, style.face);
    cairo_fill_preserve(cr);
    SetColor(cr, ink);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, -19);
    cairo_line_to(cr, 7, -9);
    cairo_line_to(cr, 0, 1);
    cairo_line_to(cr, -7, -9);
    cairo_close_path(cr);
    SetColor(cr, ink);
    cairo_fill(cr);
    cairo_restore(cr);
}

// King: a crown of three points.
void Crown(cairo_t* cr, const ArtStyle& style, Rgba ink) {
    cairo_save(cr);
    cairo_translate(cr, kMidX, 84);
    cairo_move_to(cr, -25, 11);
    cairo_line_to(cr, -28, -9);
    cairo_line_to(cr, -13, 1);
    cairo_line_to(cr, 0, -15);
    cairo_line_to(cr, 13, 1);
    cairo_line_to(cr, 28, -9);
    cairo_line_to(cr, 25, 11);
    cairo_close_path(cr);
    SetColor(cr, style.courtAccent);
    cairo_fill_preserve(cr);
    SetColor(cr, ink);
    cairo_set_line_width(cr, 1.6);
    // Cairo's default mitred joins would draw the crown's sharp points out into spikes.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, -25.5, 6);
    cairo_line_to(cr, 25.5, 6);
    cairo_stroke(cr);
    // The balls sit just above the three points. The middle one tops out at y = 84 - 17 - 3.6 =
    // 63.4 on the card, barely inside the inner frame line at 62.5, so a taller crown would run
    // into the frame.
    for (const auto& [x, y] : {std::pair{-28.0, -10.5}, std::pair{0.0, -17.0}, std::pair{28.0, -10.5}}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, 3.6, 0, 2 * std::numbers::pi);
    }
    SetColor(cr, ink);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The rank must be 11, 12 or 13, since it picks the tint: a queen takes courtTint[12 - 11], the
// second. The frame is 110 by 115 units and centred on the card.
void Court(cairo_t* cr, const ArtStyle& style, Suit suit, int rank, Rgba ink) {
    // The frame starts below the tail of the corner's Q.
    constexpr double kX = 22, kY = 58, kW = kCardWidth - 2 * kX, kH = kCardHeight - 2 * kY;
    AppendRoundedRect(cr, kX, kY, kW, kH, 6);
    SetColor(cr, style.courtTint[rank - 11]);
    cairo_fill_preserve(cr);
    SetColor(cr, style.courtFrame);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    AppendRoundedRect(cr, kX + 4.5, kY + 4.5, kW - 9, kH - 9, 3.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);

    if (rank == 11) Plume(cr, style, ink);
    if (rank == 12) Tiara(cr, style, ink);
    if (rank == 13) Crown(cr, style, ink);
    // The motif's restore brought back the frame's colour, so the ink is set again for the letter
    // and the two small suits.
    SetColor(cr, ink);
    FillText(cr, RankText(rank), 56, kMidX, 123, 0.5, 0.5);
    // In the lower corners, clear of the J's hook.
    FillSuit(cr, suit, kX + 15, kY + kH - 15, 17);
    FillSuit(cr, suit, kX + kW - 15, kY + kH - 15, 17);
}

}  // namespace

void DrawCardFace(cairo_t* cr, const ArtStyle& style, Suit suit, int rank) {
    const Rgba ink = IsRed(suit) ? style.redInk : style.blackInk;
    Ground(cr, style);
    // Besides leaving the bare ground, this keeps other ranks away from the pip and tint tables,
    // which do no checks of their own.
    if (rank < 1 || rank > 13) return;
    SetColor(cr, ink);
    CornerIndex(cr, suit, rank);
    cairo_save(cr);
    // Together these map (x, y) to (154 - x, 231 - y): the suit centred at (128, 26) appears again
    // at (26, 205), turned over.
    cairo_translate(cr, kCardWidth, kCardHeight);
    cairo_rotate(cr, std::numbers::pi);
    CornerIndex(cr, suit, rank);
    cairo_restore(cr);

    if (rank == 1) {
        Ace(cr, suit);
    } else if (rank <= 10) {
        Pips(cr, suit, rank);
    } else {
        Court(cr, style, suit, rank, ink);
    }
}

}  // namespace cardart
