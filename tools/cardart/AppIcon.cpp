/*
 * Paints the application icon with cairo and saves it as PNG files in an icon theme's folders.
 * WriteAppIcons makes a folder for each size and calls WriteAppIcon, which draws in 100-unit
 * coordinates, so one set of numbers serves every pixel size. The first failure stops the run with
 * its reason in `error`; icons already written stay.
 */
#include "cardart/AppIcon.h"

#include <cairo.h>

#include "cardart/ArtItem.h"
#include "cardart/ArtStyle.h"
#include "cardart/CardBack.h"
#include "cardart/CardFace.h"
#include "cardart/CardSize.h"
#include "cardart/Paint.h"

namespace cardart {

namespace {

// Icon units: the icon is 100 units square whatever its pixel size.
constexpr double kUnits = 100;

// The sizes of the hicolor icon theme that desktops draw application icons at.
constexpr int kThemeSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// Cairo applies the transform added last to the points first: the card is centred on the origin,
// shrunk from 231 to 58 units tall, turned, then moved into place. In another order it would swing
// about a corner. The save and restore keep one card's transform out of the next.
void DrawCardAt(cairo_t* cr, double centreX, double centreY, double degrees, bool face) {
    cairo_save(cr);
    cairo_translate(cr, centreX, centreY);
    cairo_rotate(cr, degrees * 3.14159265358979 / 180);
    const double scale = 58 / kCardHeight;
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -kCardWidth / 2, -kCardHeight / 2);
    if (face)
        DrawCardFace(cr, kNormalStyle, Suit::Spade, 1);
    else
        DrawCardBack(cr, kNormalStyle);
    cairo_restore(cr);
}

}  // namespace

bool WriteAppIcon(const std::filesystem::path& file, int size, std::string& error) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size), &cairo_surface_destroy);
    cairo_t* cr = cairo_create(surface.get());
    cairo_scale(cr, size / kUnits, size / kUnits);

    cairo_pattern_t* felt = cairo_pattern_create_radial(50, 45, 5, 50, 50, 70);
    const Rgba centre = kNormalStyle.tableCentre, edge = kNormalStyle.tableEdge;
    cairo_pattern_add_color_stop_rgba(felt, 0, centre.r, centre.g, centre.b, 1);
    cairo_pattern_add_color_stop_rgba(felt, 1, edge.r, edge.g, edge.b, 1);
    AppendRoundedRect(cr, 4, 4, 92, 92, 18);
    cairo_set_source(cr, felt);
    cairo_fill(cr);
    cairo_pattern_destroy(felt);

    // Painting order is stacking order: the back goes first so that the face overlaps it.
    DrawCardAt(cr, 40, 52, -14, false);
    DrawCardAt(cr, 60, 50, 10, true);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());

    return WritePng(surface.get(), file.string(), error);
}

bool WriteAppIcons(const std::filesystem::path& root, std::string& error) {
    for (int size : kThemeSizes) {
        const std::filesystem::path folder = root / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code made;
        std::filesystem::create_directories(folder, made);
        // A folder that already exists sets no error code, so the run can be repeated over the
        // same tree.
        if (made) {
            error = folder.string() + ": " + made.message();
            return false;
        }
        if (!WriteAppIcon(folder / "klondike.png", size, error)) return false;
    }
    return true;
}

}  // namespace cardart
