#include "cardart/ActorParts.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "cardart/Paint.h"

namespace cardart {

namespace {

constexpr double kPi = 3.14159265358979323846;
const Rgba kWhite = Hex(0xffffff);
const Rgba kShade = Hex(0x000000, 0.18);
const Rgba kInk = Hex(0x2b2b2b);

// Makes the gradient, with its stops as (offset, grey level), the source, and lets it go.
void SetGreys(cairo_t* cr, cairo_pattern_t* gradient, std::initializer_list<std::pair<double, double>> stops) {
    for (const auto& [offset, grey] : stops) cairo_pattern_add_color_stop_rgb(gradient, offset, grey, grey, grey);
    cairo_set_source(cr, gradient);
    cairo_pattern_destroy(gradient);
}

// A linear gradient from white to a light grey between two points: tinted, it lights the part
// from the first point's side, as the cards are lit.
void SetLight(cairo_t* cr, double x0, double y0, double x1, double y1) {
    SetGreys(cr, cairo_pattern_create_linear(x0, y0, x1, y1), {{0, 1}, {0.45, 0.97}, {1, 0.72}});
}

// Fills the current path lit from (x0, y0) and dark towards (x1, y1), with a darker rim, so
// tinted parts keep their edges.
void FillLit(cairo_t* cr, double x0, double y0, double x1, double y1, double rim = 2.5) {
    SetLight(cr, x0, y0, x1, y1);
    cairo_fill_preserve(cr);
    SetColor(cr, kShade);
    cairo_set_line_width(cr, rim);
    cairo_stroke(cr);
}

// The same, lit from the top left of the path's box.
void FillPart(cairo_t* cr, double rim = 2.5) {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    FillLit(cr, x0, y0, x1, y1, rim);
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

// A round face lit from the upper left, with ears, brows, eyes with a catch light, a nose and an
// open smile, drawn bold enough to read when the figure is a few hundred pixels tall.
void DrawHead(cairo_t* cr, double w, double h) {
    for (double x : {w * 0.08, w * 0.92}) {
        Ellipse(cr, x, h * 0.55, w * 0.08, h * 0.11);
        FillLit(cr, 0, 0, w, h, 2);
    }
    Ellipse(cr, w / 2, h / 2, w / 2 - 8, h / 2 - 3);
    SetGreys(cr, cairo_pattern_create_radial(w * 0.38, h * 0.35, w * 0.05, w / 2, h / 2, w * 0.55),
             {{0, 1}, {0.7, 0.93}, {1, 0.74}});
    cairo_fill_preserve(cr);
    SetColor(cr, kShade);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);

    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double x : {w * 0.34, w * 0.66}) {
        // Brow, white of the eye, pupil and its catch light.
        SetColor(cr, kInk);
        cairo_set_line_width(cr, 4.5);
        cairo_move_to(cr, x - w * 0.08, h * 0.36);
        cairo_curve_to(cr, x - w * 0.03, h * 0.32, x + w * 0.03, h * 0.32, x + w * 0.08, h * 0.36);
        cairo_stroke(cr);
        Ellipse(cr, x, h * 0.47, w * 0.085, h * 0.085);
        SetColor(cr, kWhite);
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0x000000, 0.35));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        Ellipse(cr, x + w * 0.01, h * 0.48, w * 0.05, h * 0.055);
        SetColor(cr, Hex(0x1e1a17));
        cairo_fill(cr);
        Ellipse(cr, x + w * 0.025, h * 0.46, w * 0.016, h * 0.016);
        SetColor(cr, kWhite);
        cairo_fill(cr);
    }
    // The nose, a soft shadow under it.
    SetColor(cr, Hex(0x000000, 0.16));
    Ellipse(cr, w * 0.5, h * 0.6, w * 0.05, h * 0.035);
    cairo_fill(cr);
    // An open smile with a tongue.
    cairo_move_to(cr, w * 0.33, h * 0.68);
    cairo_curve_to(cr, w * 0.4, h * 0.86, w * 0.6, h * 0.86, w * 0.67, h * 0.68);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x5a1f1f));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    Ellipse(cr, w * 0.5, h * 0.82, w * 0.1, h * 0.06);
    SetColor(cr, Hex(0xe86a6a));
    cairo_fill(cr);
    cairo_restore(cr);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, w * 0.33, h * 0.68);
    cairo_curve_to(cr, w * 0.4, h * 0.86, w * 0.6, h * 0.86, w * 0.67, h * 0.68);
    cairo_close_path(cr);
    cairo_stroke(cr);
    SetColor(cr, Hex(0xff6b6b, 0.4));
    for (double x : {w * 0.22, w * 0.78}) {
        Ellipse(cr, x, h * 0.64, w * 0.075, h * 0.05);
        cairo_fill(cr);
    }
}

// A cap over the top of the head, with a fringe and a few strands.
void DrawHair(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, 3, h * 0.75);
    cairo_curve_to(cr, 0, -h * 0.15, w, -h * 0.15, w - 3, h * 0.75);
    cairo_curve_to(cr, w * 0.8, h * 0.45, w * 0.6, h * 0.5, w * 0.5, h * 0.38);
    cairo_curve_to(cr, w * 0.4, h * 0.5, w * 0.2, h * 0.45, 3, h * 0.75);
    cairo_close_path(cr);
    FillLit(cr, w * 0.3, 0, w * 0.7, h * 0.8);
    SetColor(cr, Hex(0xffffff, 0.5));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, w * 0.28, h * 0.22);
    cairo_curve_to(cr, w * 0.36, h * 0.12, w * 0.48, h * 0.1, w * 0.56, h * 0.12);
    cairo_stroke(cr);
    SetColor(cr, kShade);
    cairo_set_line_width(cr, 2);
    for (double x : {0.35, 0.5, 0.65}) {
        cairo_move_to(cr, w * x, h * 0.2);
        cairo_curve_to(cr, w * (x - 0.02), h * 0.3, w * (x - 0.06), h * 0.4, w * (x - 0.1), h * 0.48);
        cairo_stroke(cr);
    }
}

// Shoulders at the top, the waist at the bottom: lit from the left with folds, a collar and a belt.
void DrawTorso(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w * 0.12, 6);
    cairo_line_to(cr, w * 0.88, 6);
    cairo_curve_to(cr, w, 8, w, 30, w * 0.96, 40);
    cairo_line_to(cr, w * 0.84, h - 4);
    cairo_line_to(cr, w * 0.16, h - 4);
    cairo_line_to(cr, w * 0.04, 40);
    cairo_curve_to(cr, 0, 30, 0, 8, w * 0.12, 6);
    cairo_close_path(cr);
    FillLit(cr, w * 0.2, 0, w, h * 0.3);
    SetColor(cr, kShade);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, w * 0.38, 8);
    cairo_line_to(cr, w * 0.5, 32);
    cairo_line_to(cr, w * 0.62, 8);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2);
    for (const auto& [x0, x1] : {std::pair{0.3, 0.26}, std::pair{0.72, 0.76}}) {
        cairo_move_to(cr, w * x0, h * 0.42);
        cairo_curve_to(cr, w * x0, h * 0.55, w * x1, h * 0.62, w * x1, h * 0.72);
        cairo_stroke(cr);
    }
    // The belt with its buckle.
    SetColor(cr, Hex(0x000000, 0.3));
    cairo_rectangle(cr, w * 0.17, h * 0.8, w * 0.66, h * 0.07);
    cairo_fill(cr);
    SetColor(cr, Hex(0xf2d27a));
    AppendRoundedRect(cr, w * 0.43, h * 0.795, w * 0.14, h * 0.08, 3);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A limb (or, drawn square, a rounded joint): a cylinder lit from its left side.
void DrawLimb(cairo_t* cr, double w, double h) {
    AppendRoundedRect(cr, 2, 2, w - 4, h - 4, (w - 4) / 2);
    SetGreys(cr, cairo_pattern_create_linear(0, 0, w, 0), {{0, 0.86}, {0.35, 1}, {1, 0.66}});
    cairo_fill(cr);
}

// A mitten hanging from the wrist at the top: the palm, four fingers curled at the bottom and a
// thumb on the box's right side (the figure mirrors it for the other hand).
void DrawHand(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w * 0.28, 3);
    cairo_line_to(cr, w * 0.7, 3);
    cairo_curve_to(cr, w * 0.78, h * 0.22, w * 0.8, h * 0.3, w * 0.84, h * 0.36);
    cairo_curve_to(cr, w * 0.98, h * 0.5, w * 0.98, h * 0.66, w * 0.86, h * 0.64);
    cairo_curve_to(cr, w * 0.8, h * 0.62, w * 0.8, h * 0.58, w * 0.78, h * 0.56);
    cairo_curve_to(cr, w * 0.82, h * 0.8, w * 0.7, h - 3, w * 0.48, h - 3);
    cairo_curve_to(cr, w * 0.24, h - 3, w * 0.12, h * 0.82, w * 0.16, h * 0.55);
    cairo_curve_to(cr, w * 0.18, h * 0.35, w * 0.22, h * 0.2, w * 0.28, 3);
    cairo_close_path(cr);
    FillLit(cr, 0, 0, w, h, 2);
    SetColor(cr, kShade);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double x : {0.34, 0.5, 0.64}) {
        cairo_move_to(cr, w * x, h * 0.72);
        cairo_line_to(cr, w * x, h * 0.9);
        cairo_stroke(cr);
    }
}

// A shoe with its toe to the right: a rounded upper, a darker sole, a lace and a shine.
void DrawFoot(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, 4, h - 6);
    cairo_line_to(cr, 4, h * 0.35);
    cairo_curve_to(cr, 4, 3, w * 0.45, 3, w * 0.55, h * 0.3);
    cairo_curve_to(cr, w * 0.8, h * 0.3, w - 3, h * 0.45, w - 3, h - 8);
    cairo_line_to(cr, w - 3, h - 6);
    cairo_close_path(cr);
    FillLit(cr, 0, 0, 0, h, 2);
    SetColor(cr, Hex(0x000000, 0.35));
    AppendRoundedRect(cr, 3, h - 9, w - 6, 7, 3.5);
    cairo_fill(cr);
    SetColor(cr, Hex(0xffffff, 0.6));
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, w * 0.66, h * 0.45);
    cairo_line_to(cr, w * 0.8, h * 0.5);
    cairo_stroke(cr);
    SetColor(cr, kShade);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, w * 0.42, h * 0.3);
    cairo_line_to(cr, w * 0.52, h * 0.55);
    cairo_stroke(cr);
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
