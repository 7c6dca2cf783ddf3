/*
 * Draws the Journey's pictures with cairo: paintings, frames, activity cards, map nodes, a lock,
 * an album and clouds. Each public function paints in design units from the origin of the context
 * it is given. DrawLandscape supplies the scenery for the paintings, the activity cards and the
 * album pages, varied by a palette and a number with no randomness, so the same arguments give the
 * same picture. The functions leave settings such as colour, line width or fill rule changed on
 * the context, so a caller that draws more must set its own.
 */
#include "cardart/JourneyArt.h"

#include <cmath>
#include <utility>

#include "cardart/ArtStyle.h"
#include "cardart/Paint.h"

namespace cardart {

namespace {

// Sky top, sky bottom, near hills, far hills, sun: one palette per season.
struct Palette {
    // The initialisers below are positional, so a change in this order would swap colours without
    // a compile error.
    Rgba skyTop, skyBottom, near, far, sun;
};

// The callers index this table modulo kJourneySeasonCount, so it needs at least that many rows.
constexpr Palette kPalettes[] = {
    {Hex(0x7fa7d8), Hex(0xe6eef7), Hex(0xf4f7fb), Hex(0xb8c8dc), Hex(0xfff6d8)},
    {Hex(0x6cc3f0), Hex(0xd8f2ff), Hex(0x5dab4a), Hex(0x9bd27a), Hex(0xffe36b)},
    {Hex(0x2f8fd6), Hex(0xaee3ff), Hex(0xe7cf8e), Hex(0x3a9fc0), Hex(0xffd23a)},
    {Hex(0xd9834a), Hex(0xf8d9a6), Hex(0x9c4a22), Hex(0xc8732e), Hex(0xfff0c0)},
};

// Fills the box from (0, 0) to width by height. It sets no clip of its own, so callers that want
// rounded corners or a small page set one first. The layers go from back to front: sky, sun, far
// hills, near hills.
void DrawLandscape(cairo_t* cr, const Palette& palette, double width, double height, int variant) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(sky, 0, palette.skyTop.r, palette.skyTop.g, palette.skyTop.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, palette.skyBottom.r, palette.skyBottom.g, palette.skyBottom.b);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    // The context holds its own reference to the source pattern, so this only gives up the local
    // one.
    cairo_pattern_destroy(sky);

    // Multiplying by 37 modulo 100 spreads neighbouring variants apart: variant 1 puts the sun at
    // 0.2 + 0.6 * 0.37 = 0.422 of the width, variant 2 at 0.644 and variant 3 at 0.266. Its height
    // takes one of three levels, 0.2, 0.35 or 0.5, and the hills may cover part of it at the
    // lowest.
    const double sunX = width * (0.2 + 0.6 * ((variant * 37) % 100) / 100.0);
    const double sunY = height * (0.2 + 0.15 * (variant % 3));
    SetColor(cr, palette.sun);
    cairo_arc(cr, sunX, sunY, height * (0.08 + 0.02 * (variant % 4)), 0, 2 * M_PI);
    cairo_fill(cr);

    // Two rows of hills, their waves shifted by the variant.
    const Rgba rows[] = {palette.far, palette.near};
    // The far row comes first so that the near row, based lower at 0.74 of the height, covers its
    // foot. For variant 1 the far row has amplitude 0.09 of the height and 2 half-waves across the
    // width; the near row has 0.11 and 3.
    for (int row = 0; row < 2; ++row) {
        const double base = height * (0.58 + 0.16 * row);
        const double amplitude = height * (0.07 + 0.02 * ((variant + row) % 3));
        const double waves = 1.5 + ((variant + 2 * row) % 4) * 0.5;
        cairo_move_to(cr, 0, height);
        for (int step = 0; step <= 48; ++step) {
            const double x = width * step / 48.0;
            // The sine is subtracted because y grows downwards, so a positive value raises the
            // crest. Adding the variant and row shifts the phase in radians, which keeps the two
            // crests from running in step.
            cairo_line_to(cr, x, base - amplitude * std::sin(waves * M_PI * x / width + variant + row));
        }
        cairo_line_to(cr, width, height);
        cairo_close_path(cr);
        SetColor(cr, rows[row]);
        cairo_fill(cr);
    }
}

}  // namespace

// The index must be at least 1, since (index - 1) picks the palette and a negative remainder would
// fall outside the table. Palettes repeat in turn, but the full index goes on as the variant, so
// paintings that share a palette still differ in sun and hills.
void DrawJourneyPainting(cairo_t* cr, int index) {
    const double size = kJourneyPaintingSize;
    AppendRoundedRect(cr, 0, 0, size, size, 12);
    cairo_clip(cr);
    DrawLandscape(cr, kPalettes[(index - 1) % kJourneySeasonCount], size, size, index);
    // This removes the whole clip, including one the caller had set, so the function expects a
    // context without a clip of its own.
    cairo_reset_clip(cr);
}

void DrawJourneyFrame(cairo_t* cr, int quality) {
    constexpr Rgba kFrames[] = {Hex(0x9a6a3a), Hex(0xb9bcc8), Hex(0xe2b23a)};
    const double size = kJourneyFrameSize;
    // The border is half the difference between frame and painting, so the opening is exactly the
    // painting's size.
    const double ring = (kJourneyFrameSize - kJourneyPaintingSize) / 2;
    // Under the even-odd rule the inner rectangle is a hole in the outer one, which leaves the
    // middle transparent for the painting.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    AppendRoundedRect(cr, 0, 0, size, size, 18);
    AppendRoundedRect(cr, ring, ring, size - 2 * ring, size - 2 * ring, 12);
    SetColor(cr, kFrames[(quality - 1) % kJourneyFrameCount]);
    cairo_fill(cr);
    SetColor(cr, Hex(0x000000, 0.3));
    cairo_set_line_width(cr, 2);
    // The path is inset by 1, half the line width, so the whole line stays inside the box.
    AppendRoundedRect(cr, 1, 1, size - 2, size - 2, 18);
    cairo_stroke(cr);
    // One stud per grade along the bottom edge.
    SetColor(cr, Hex(0xffffff, 0.85));
    // The studs are spaced 24 units apart and centred as a group: quality 2 gives offsets of -12
    // and 12, quality 3 gives -24, 0 and 24. They sit halfway through the border's thickness.
    for (int stud = 0; stud < quality; ++stud) {
        cairo_arc(cr, size / 2 + (stud - (quality - 1) / 2.0) * 24, size - ring / 2, 6, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void DrawJourneyActivity(cairo_t* cr, int season) {
    AppendRoundedRect(cr, 0, 0, kJourneyActivityWidth, kJourneyActivityHeight, 24);
    cairo_clip(cr);
    // Multiplying the season by 5 gives its activity card another variant than the painting with
    // the same number, so the two scenes differ though they share a palette.
    DrawLandscape(cr, kPalettes[(season - 1) % kJourneySeasonCount], kJourneyActivityWidth, kJourneyActivityHeight,
                  season * 5);
    cairo_reset_clip(cr);
}

void DrawJourneyNode(cairo_t* cr, int state) {
    // Light, dark and rim colours per state.
    constexpr Rgba kColors[][3] = {{Hex(0xffe08a), Hex(0xd9a032), Hex(0xfff1bf)},
                                   {Hex(0x6fd394), Hex(0x2f8f55), Hex(0xffffff)},
                                   {Hex(0x8a9c96), Hex(0x4c5d57), Hex(0xa9bcb5)}};
    // Adding the count before the remainder keeps state 0 in range: it wraps to the last state's
    // colours. State 1 takes the first row.
    const Rgba* colors = kColors[(state - 1 + kJourneyNodeStateCount) % kJourneyNodeStateCount];
    const double c = kJourneyNodeSize / 2;
    // The 10-unit margin leaves room for the shadow, whose lowest point is c + 6 + radius + 2, 2
    // units above the bottom of the box.
    const double radius = c - 10;
    SetColor(cr, Hex(0x000000, 0.28));
    cairo_arc(cr, c, c + 6, radius + 2, 0, 2 * M_PI);
    cairo_fill(cr);
    SetColor(cr, colors[2]);
    cairo_arc(cr, c, c, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    // The gradient's small inner circle is moved up and to the left, so the light colour gathers
    // there and the disc reads as a dome.
    cairo_pattern_t* dome =
        cairo_pattern_create_radial(c - radius * 0.35, c - radius * 0.4, radius * 0.1, c, c, radius);
    cairo_pattern_add_color_stop_rgb(dome, 0, colors[0].r, colors[0].g, colors[0].b);
    cairo_pattern_add_color_stop_rgb(dome, 1, colors[1].r, colors[1].g, colors[1].b);
    // The dome is 7 units smaller than the disc beneath, which stays visible as the rim.
    cairo_arc(cr, c, c, radius - 7, 0, 2 * M_PI);
    cairo_set_source(cr, dome);
    cairo_fill(cr);
    cairo_pattern_destroy(dome);
    // A highlight across the top of the dome.
    SetColor(cr, Hex(0xffffff, 0.22));
    cairo_save(cr);
    cairo_translate(cr, c, c - radius * 0.45);
    cairo_scale(cr, radius * 0.6, radius * 0.28);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring brings back the unscaled matrix but keeps the path, which is not part of the saved
    // state, so the unit circle is filled as a flat ellipse.
    cairo_restore(cr);
    cairo_fill(cr);
}

void DrawJourneyLock(cairo_t* cr) {
    const double w = kJourneyLockWidth, h = kJourneyLockHeight;
    const double bodyTop = h * 0.42;
    // The shackle: a thick arch, dark rim under a light core.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // The same arch is stroked twice, 11 wide and then 6 wide, which leaves 2.5 units of the dark
    // colour on each side of the light core.
    for (const auto& [width, color] : {std::pair{11.0, Hex(0x6b5220)}, std::pair{6.0, Hex(0xd9dde2)}}) {
        cairo_new_path(cr);
        cairo_move_to(cr, w * 0.26, bodyTop + 2);
        cairo_arc(cr, w / 2, h * 0.3, w * 0.24, M_PI, 2 * M_PI);
        // The legs end 2 units below the body's top edge, and the body drawn afterwards hides
        // their flat ends.
        cairo_line_to(cr, w * 0.74, bodyTop + 2);
        SetColor(cr, color);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    // The body: a rounded block with a top-lit gradient and a rim.
    AppendRoundedRect(cr, 3, bodyTop, w - 6, h - bodyTop - 3, 9);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, bodyTop, 0, h);
    cairo_pattern_add_color_stop_rgb(body, 0, 0xff / 255.0, 0xde / 255.0, 0x7a / 255.0);
    cairo_pattern_add_color_stop_rgb(body, 1, 0xc3 / 255.0, 0x8a / 255.0, 0x22 / 255.0);
    cairo_set_source(cr, body);
    // The path is kept so that the rim is stroked along the very outline just filled.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    SetColor(cr, Hex(0x6b4a10));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    SetColor(cr, Hex(0xffffff, 0.35));
    AppendRoundedRect(cr, 8, bodyTop + 4, w - 16, 5, 2.5);
    cairo_fill(cr);
    // The keyhole.
    SetColor(cr, Hex(0x4a3208));
    const double keyY = bodyTop + (h - bodyTop) * 0.45;
    cairo_arc(cr, w / 2, keyY, 5, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_move_to(cr, w / 2 - 3, keyY);
    cairo_line_to(cr, w / 2 + 3, keyY);
    cairo_line_to(cr, w / 2 + 4.5, keyY + 13);
    cairo_line_to(cr, w / 2 - 4.5, keyY + 13);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void DrawJourneyAlbumIcon(cairo_t* cr) {
    const double s = kJourneyAlbumIconSize;
    // The cover, a little wider than the pages, with its shadow.
    SetColor(cr, Hex(0x000000, 0.3));
    AppendRoundedRect(cr, 4, s * 0.2 + 5, s - 8, s * 0.66, 10);
    cairo_fill(cr);
    SetColor(cr, Hex(0x8a4f2a));
    AppendRoundedRect(cr, 4, s * 0.18, s - 8, s * 0.66, 10);
    cairo_fill(cr);
    // Two pages meeting at the spine, each tilted up towards its outer edge.
    for (int side = 0; side < 2; ++side) {
        // One set of formulas draws both pages: outer - inner is negative on the left and positive
        // on the right, which mirrors the curves about the spine.
        const double outer = side == 0 ? 10 : s - 10, inner = s / 2;
        cairo_move_to(cr, inner, s * 0.22);
        cairo_curve_to(cr, inner + (outer - inner) * 0.5, s * 0.14, outer, s * 0.16, outer, s * 0.16);
        cairo_line_to(cr, outer, s * 0.78);
        cairo_curve_to(cr, outer, s * 0.78, inner + (outer - inner) * 0.5, s * 0.76, inner, s * 0.82);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xfbf6ea));
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0xc7baa2));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // A framed landscape on the page.
        const double px = side == 0 ? 15 : s / 2 + 5, py = s * 0.3, pw = s / 2 - 20, ph = s * 0.36;
        SetColor(cr, Hex(0xd4ae5c));
        AppendRoundedRect(cr, px - 2, py - 2, pw + 4, ph + 4, 3);
        cairo_fill(cr);
        // Save and restore undo both the clip and the translation here, so the second page starts
        // from clean coordinates. The landscape draws from the origin, hence the move to the
        // picture's corner.
        cairo_save(cr);
        cairo_rectangle(cr, px, py, pw, ph);
        cairo_clip(cr);
        cairo_translate(cr, px, py);
        DrawLandscape(cr, kPalettes[side + 1], pw, ph, side + 2);
        cairo_restore(cr);
    }
    // The spine is drawn after both pages, since either page would otherwise cover half of its
    // width.
    SetColor(cr, Hex(0x000000, 0.2));
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, s / 2, s * 0.22);
    cairo_line_to(cr, s / 2, s * 0.82);
    cairo_stroke(cr);
}

void DrawJourneyCloud(cairo_t* cr, int variant) {
    const int index = (variant - 1 + kJourneyCloudCount) % kJourneyCloudCount;
    const double w = kJourneyCloudWidths[index], h = kJourneyCloudHeights[index];
    // Puffs as (centre x, centre y, radius) in fractions of the height, over a flat rounded base.
    struct Puff {
        // The centre's x is a fraction of the width; y and r are fractions of the height, so puffs
        // stay round whatever the cloud's proportions.
        double x, y, r;
    };
    constexpr Puff kPuffs[][4] = {{{0.28, 0.62, 0.3}, {0.5, 0.45, 0.38}, {0.72, 0.58, 0.3}, {0.9, 0.7, 0.2}},
                                  {{0.25, 0.62, 0.28}, {0.48, 0.42, 0.36}, {0.72, 0.6, 0.3}, {0.5, 0.7, 0.2}}};
    // Builds the whole silhouette as one path, moved vertically by dy, so the body and its lighter
    // top share a shape. The base's corner radius is half its height, which rounds its ends fully.
    const auto outline = [&](double dy) {
        cairo_new_path(cr);
        AppendRoundedRect(cr, w * 0.06, h * 0.55 + dy, w * 0.88, h * 0.38, h * 0.19);
        for (const Puff& puff : kPuffs[index]) {
            // Without a new subpath, cairo would join each circle to the previous point with a
            // straight line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, w * puff.x, h * puff.y + dy, h * puff.r, 0, 2 * M_PI);
        }
    };
    // With the winding rule, overlapping puffs merge into one shape; even-odd would punch holes
    // where two overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // A darker underside below a paler top, so the cloud has a little volume.
    outline(0);
    SetColor(cr, Hex(0x2f6e5c, 0.55));
    cairo_fill(cr);
    cairo_save(cr);
    outline(0);
    // The clip holds the lighter fill inside the cloud. That fill is the same outline raised by 6%
    // of the height, so along the lower edges a strip of the darker colour stays uncovered.
    cairo_clip(cr);
    outline(-h * 0.06);
    cairo_pattern_t* top = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(top, 0, 0.85, 0.95, 0.9, 0.5);
    cairo_pattern_add_color_stop_rgba(top, 1, 0.5, 0.72, 0.64, 0.35);
    cairo_set_source(cr, top);
    cairo_fill(cr);
    cairo_pattern_destroy(top);
    cairo_restore(cr);
}

}  // namespace cardart
