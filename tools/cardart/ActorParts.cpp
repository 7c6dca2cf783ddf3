/*
 * Lists the parts of an actor figure and its props as art items, each with a name, a size and a
 * function that paints it with cairo. Nothing is painted while the list is built; a part is drawn
 * when its item's function is called with a context. The shapes are mostly white with a dark rim,
 * and details go on top in later calls, so the order of calls decides what covers what. Positions
 * mix fractions of the size with fixed distances, so a new size in the list can shift proportions.
 */
#include "cardart/ActorParts.h"

#include <cmath>
#include <string>

#include "cardart/Paint.h"

namespace cardart {

namespace {

constexpr double kPi = 3.14159265358979323846;
const Rgba kWhite = Hex(0xffffff);
const Rgba kShade = Hex(0x000000, 0.18);
const Rgba kInk = Hex(0x2b2b2b);

// Fills the current path white with a darker rim, so tinted parts keep their edges.
void FillPart(cairo_t* cr, double rim = 2.5) {
    // The fill keeps the path so that the stroke can use it, and the stroke then clears it. The
    // rim lies half outside the edge, 1.25 for the default 2.5, which is why the shapes are inset
    // by 2 or so.
    SetColor(cr, kWhite);
    cairo_fill_preserve(cr);
    SetColor(cr, kShade);
    cairo_set_line_width(cr, rim);
    cairo_stroke(cr);
}

// Appends a unit circle under a scaled matrix. The path survives cairo_restore, which brings the
// old matrix back so that a later stroke has an even width. The new sub-path avoids a line from
// the previous point. Both radii must be non-zero, or the matrix cannot be inverted.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

void DrawHead(cairo_t* cr, double w, double h) {
    Ellipse(cr, w / 2, h / 2, w / 2 - 2, h / 2 - 2);
    FillPart(cr);
    SetColor(cr, kInk);
    for (double x : {w * 0.35, w * 0.65}) {
        Ellipse(cr, x, h * 0.5, w * 0.05, h * 0.07);
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // With y pointing down, the arc from 0.2 to 0.8 pi passes through the lowest point of the
    // circle, which makes a smile.
    cairo_arc(cr, w / 2, h * 0.6, w * 0.2, 0.2 * kPi, 0.8 * kPi);
    cairo_stroke(cr);
    SetColor(cr, Hex(0xff6b6b, 0.35));
    for (double x : {w * 0.24, w * 0.76}) {
        Ellipse(cr, x, h * 0.66, w * 0.07, h * 0.045);
        cairo_fill(cr);
    }
}

// A cap over the top of the head, with a fringe.
void DrawHair(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, 3, h * 0.75);
    // The control points lie above the item but the curve does not: at height 90 it starts at
    // 67.5, is pulled towards -13.5 and peaks at 6.75.
    cairo_curve_to(cr, 0, -h * 0.15, w, -h * 0.15, w - 3, h * 0.75);
    cairo_curve_to(cr, w * 0.8, h * 0.45, w * 0.6, h * 0.5, w * 0.5, h * 0.38);
    cairo_curve_to(cr, w * 0.4, h * 0.5, w * 0.2, h * 0.45, 3, h * 0.75);
    cairo_close_path(cr);
    FillPart(cr);
}

// Shoulders at the top, the waist at the bottom, a collar.
void DrawTorso(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w * 0.12, 6);
    cairo_line_to(cr, w * 0.88, 6);
    cairo_curve_to(cr, w, 8, w, 30, w * 0.96, 40);
    cairo_line_to(cr, w * 0.82, h - 4);
    cairo_line_to(cr, w * 0.18, h - 4);
    // From here the left side repeats the right one mirrored, walked upwards. A change to the
    // shoulder above needs the same change here.
    cairo_line_to(cr, w * 0.04, 40);
    cairo_curve_to(cr, 0, 30, 0, 8, w * 0.12, 6);
    cairo_close_path(cr);
    FillPart(cr);
    SetColor(cr, kShade);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, w * 0.38, 8);
    cairo_line_to(cr, w * 0.5, 30);
    cairo_line_to(cr, w * 0.62, 8);
    cairo_stroke(cr);
    cairo_move_to(cr, w * 0.2, h * 0.82);
    cairo_line_to(cr, w * 0.8, h * 0.82);
    cairo_stroke(cr);
}

void DrawLimb(cairo_t* cr, double w, double h) {
    // The radius is half the inner width, 18 for a 40 wide limb, so both ends are half circles.
    AppendRoundedRect(cr, 2, 2, w - 4, h - 4, (w - 4) / 2);
    FillPart(cr, 2);
}

void DrawHand(cairo_t* cr, double w, double h) {
    Ellipse(cr, w / 2, h / 2, w / 2 - 2, h / 2 - 2);
    FillPart(cr, 2);
}

void DrawFoot(cairo_t* cr, double w, double h) {
    // Here the radius is half the inner height, 14 for a height of 32, which rounds the left and
    // right ends fully.
    AppendRoundedRect(cr, 2, 2, w - 4, h - 4, h / 2 - 2);
    FillPart(cr, 2);
}

void DrawHat(cairo_t* cr, double w, double h) {
    AppendRoundedRect(cr, w * 0.22, 4, w * 0.56, h * 0.72, 8);
    FillPart(cr);
    // Painted after the crown to cover its lower edge: at height 100 the crown ends at 76 and the
    // brim spans 66 to 94. The band, from 52 to 64, stays just above it.
    Ellipse(cr, w / 2, h * 0.8, w / 2 - 3, h * 0.14);
    FillPart(cr);
    SetColor(cr, Hex(0xd62828));
    cairo_rectangle(cr, w * 0.22, h * 0.52, w * 0.56, h * 0.12);
    cairo_fill(cr);
}

void DrawCane(cairo_t* cr, double w, double h) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, w * 0.4);
    SetColor(cr, kWhite);
    // Stops short of the bottom to leave room for the round cap: at 30 by 210 the line ends at 201
    // and the cap reaches 207.
    cairo_move_to(cr, w / 2, h - w * 0.3);
    cairo_line_to(cr, w / 2, w * 0.8);
    // Starts where the shaft ends, so the two join without a gap, and runs the negative way, over
    // the top, to form the hook.
    cairo_arc_negative(cr, w * 0.25, w * 0.8, w * 0.25, 0, kPi);
    cairo_stroke(cr);
    SetColor(cr, Hex(0xd62828));
    // At 30 by 210 the stripes start at 30, 57, 84, 111, 138 and 165, each 9 high, and so keep
    // clear of the hook and the lower end.
    for (double y = w; y < h - w; y += w * 0.9) {
        cairo_rectangle(cr, w * 0.3, y, w * 0.4, w * 0.3);
        cairo_fill(cr);
    }
}

void DrawMaraca(cairo_t* cr, double w, double h) {
    AppendRoundedRect(cr, w * 0.4, h * 0.5, w * 0.2, h * 0.5 - 2, w * 0.1);
    FillPart(cr, 1.5);
    // The head overlaps the handle painted before it: at height 95 it reaches down to 55.1, while
    // the handle starts at 47.5.
    Ellipse(cr, w / 2, h * 0.3, w / 2 - 2, h * 0.28);
    FillPart(cr);
    SetColor(cr, Hex(0xffffff, 0.7));
    for (int i = 0; i < 3; ++i) {
        Ellipse(cr, w * (0.3 + 0.2 * i), h * 0.3, w * 0.06, h * 0.04);
        cairo_fill(cr);
    }
}

void DrawFan(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w / 2, h - 4);
    // Negative angles point up here, so the arc sweeps over the top. Starting the path at the
    // pivot and closing it gives a wedge.
    cairo_arc(cr, w / 2, h - 4, h - 8, -kPi * 0.95, -kPi * 0.05);
    cairo_close_path(cr);
    FillPart(cr);
    SetColor(cr, kShade);
    cairo_set_line_width(cr, 2);
    for (int i = 1; i < 8; ++i) {
        // Divides the wedge into eight equal parts. For i = 4 the angle is -pi/2, straight up; 0
        // and 8 are left out because they would fall on the straight edges.
        const double a = -kPi * (0.95 - 0.9 * i / 8.0);
        cairo_move_to(cr, w / 2, h - 4);
        cairo_line_to(cr, w / 2 + std::cos(a) * (h - 8), h - 4 + std::sin(a) * (h - 8));
        cairo_stroke(cr);
    }
}

void DrawFlag(cairo_t* cr, double w, double h) {
    AppendRoundedRect(cr, 2, 2, 10, h - 4, 4);
    SetColor(cr, Hex(0x8d6e63));
    cairo_fill(cr);
    cairo_move_to(cr, 12, 8);
    // The control points pull the edge first up, then down, for a wave. The cloth starts at x =
    // 12, where the pole ends.
    cairo_curve_to(cr, w * 0.4, -4, w * 0.7, 24, w - 3, 10);
    cairo_line_to(cr, w - 3, h * 0.5);
    cairo_curve_to(cr, w * 0.7, h * 0.56, w * 0.4, h * 0.44, 12, h * 0.52);
    cairo_close_path(cr);
    FillPart(cr);
    SetColor(cr, Hex(0xffffff));
    for (int i = 0; i < 5; ++i) {
        // Five dots 72 degrees apart on a circle of radius 8; subtracting a quarter turn puts the
        // first one straight above the centre.
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        Ellipse(cr, w * 0.55 + std::cos(a) * 8, h * 0.27 + std::sin(a) * 8, 4, 4);
        cairo_fill(cr);
    }
}

void DrawMic(cairo_t* cr, double w, double h) {
    AppendRoundedRect(cr, w * 0.3, h * 0.35, w * 0.4, h * 0.65 - 2, 5);
    SetColor(cr, Hex(0x333333));
    cairo_fill(cr);
    Ellipse(cr, w / 2, h * 0.2, w / 2 - 2, h * 0.19);
    FillPart(cr);
    SetColor(cr, kShade);
    cairo_set_line_width(cr, 1.5);
    // At height 80 this gives five lines, at 6.4, 11.4, 16.4, 21.4 and 26.4.
    for (double y = h * 0.08; y < h * 0.36; y += 5) {
        cairo_move_to(cr, 4, y);
        cairo_line_to(cr, w - 4, y);
        cairo_stroke(cr);
    }
}

void DrawGlasses(cairo_t* cr, double w, double h) {
    for (double x : {w * 0.27, w * 0.73}) {
        AppendRoundedRect(cr, x - w * 0.21, 3, w * 0.42, h - 6, 8);
        SetColor(cr, kWhite);
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, 4);
    // Spans exactly the gap between the lenses, which end at 0.48 and start at 0.52 of the width.
    // It takes the white set in the loop above.
    cairo_move_to(cr, w * 0.48, h * 0.35);
    cairo_line_to(cr, w * 0.52, h * 0.35);
    cairo_stroke(cr);
    SetColor(cr, Hex(0xffffff, 0.5));
    cairo_set_line_width(cr, 3);
    for (double x : {w * 0.16, w * 0.62}) {
        cairo_move_to(cr, x, h * 0.3);
        cairo_line_to(cr, x + w * 0.08, h * 0.3);
        cairo_stroke(cr);
    }
}

void DrawPompom(cairo_t* cr, double w, double h) {
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * kPi / 14;
        // The tufts reach 0.28 + 0.2 = 0.48 of the size from the centre, so they and their thin
        // rims stay within the item.
        Ellipse(cr, w / 2 + std::cos(a) * w * 0.28, h / 2 + std::sin(a) * h * 0.28, w * 0.2, h * 0.2);
        FillPart(cr, 1.5);
    }
    // Covers the inner ends of the tufts, which stop 0.08 of the size short of the centre and
    // would leave a hole.
    Ellipse(cr, w / 2, h / 2, w * 0.25, h * 0.25);
    FillPart(cr, 1.5);
}

// The size goes both to the item and to the drawing function, so the two cannot differ. The lambda
// captures by value because it outlives this call.
ArtItem Part(const char* name, double w, double h, void (*draw)(cairo_t*, double, double)) {
    return {"Main", name, w, h, [w, h, draw](cairo_t* cr) { draw(cr, w, h); }};
}

}  // namespace

// Builds a new list on each call. A new part needs a drawing function with the common signature
// and an entry here with its size.
std::vector<ArtItem> ActorParts() {
    return {Part("Actor_Head", 120, 126, DrawHead),
            Part("Actor_Hair", 130, 90, DrawHair),
            Part("Actor_Torso", 130, 230, DrawTorso),
            Part("Actor_Limb", 40, 160, DrawLimb),
            Part("Actor_Hand", 44, 44, DrawHand),
            Part("Actor_Foot", 70, 32, DrawFoot),
            Part("Actor_Prop_Hat", 125, 100, DrawHat),
            Part("Actor_Prop_Cane", 30, 210, DrawCane),
            Part("Actor_Prop_Maraca", 50, 95, DrawMaraca),
            Part("Actor_Prop_Fan", 150, 100, DrawFan),
            Part("Actor_Prop_Flag", 130, 190, DrawFlag),
            Part("Actor_Prop_Mic", 35, 80, DrawMic),
            Part("Actor_Prop_Glasses", 105, 36, DrawGlasses),
            Part("Actor_Prop_Pompom", 95, 95, DrawPompom)};
}

}  // namespace cardart
