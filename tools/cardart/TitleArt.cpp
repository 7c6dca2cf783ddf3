#include "cardart/TitleArt.h"

#include <tuple>

#include "cardart/ArtStyle.h"
#include "cardart/CardFace.h"
#include "cardart/CardSize.h"
#include "cardart/Paint.h"
#include "cardart/Suit.h"

namespace cardart {

namespace {

constexpr double kPi = 3.14159265358979;

// One ace turned about the bottom centre of the fan.
void DrawFannedAce(cairo_t* cr, Suit suit, double degrees) {
    cairo_save(cr);
    cairo_translate(cr, kTitleWidth / 2, 330);
    cairo_rotate(cr, degrees * kPi / 180);
    cairo_translate(cr, -kCardWidth / 2, -kCardHeight - 20);
    // A soft shadow under each card keeps the overlapping edges readable.
    AppendRoundedRect(cr, 4, 6, kCardWidth, kCardHeight, kCardRadius);
    SetColor(cr, Hex(0x000000, 0.25));
    cairo_fill(cr);
    DrawCardFace(cr, kNormalStyle, suit, 1);
    cairo_restore(cr);
}

}  // namespace

void DrawTitle(cairo_t* cr) {
    constexpr Suit kFan[] = {Suit::Club, Suit::Diamond, Suit::Spade, Suit::Heart};
    constexpr double kAngles[] = {-33, -11, 11, 33};
    for (int i = 0; i < 4; ++i) DrawFannedAce(cr, kFan[i], kAngles[i]);

    // The name in gold with a dark rim, so it stands on any table colour.
    for (const auto& [text, size, y] : {std::tuple{"Klondike", 118.0, 420.0}, std::tuple{"SOLITAIRE", 54.0, 515.0}}) {
        cairo_save(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        SetColor(cr, Hex(0x1d3b27));
        for (double dx : {-3.0, 3.0})
            for (double dy : {-3.0, 3.0}) FillText(cr, text, size, kTitleWidth / 2 + dx, y + dy, 0.5, 0.5);
        SetColor(cr, Hex(0xf6d77c));
        FillText(cr, text, size, kTitleWidth / 2, y, 0.5, 0.5);
        cairo_restore(cr);
    }
}

}  // namespace cardart
