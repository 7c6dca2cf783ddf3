/*
 * Turns a catalog entry into pixels, and pixels into a PNG file.
 */
#include "cardart/ArtItem.h"

#include <cmath>

namespace cardart {

Surface Render(const ArtItem& art) {
    // Sizes are rounded to whole pixels: 231 units at 2 pixels per unit give 462.
    Surface surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::lround(art.width * art.pixelsPerUnit)),
                                   static_cast<int>(std::lround(art.height * art.pixelsPerUnit))),
        &cairo_surface_destroy);
    cairo_t* cr = cairo_create(surface.get());
    cairo_scale(cr, art.pixelsPerUnit, art.pixelsPerUnit);
    // The entry must hold a function, since calling an empty std::function throws.
    art.draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    return surface;
}

bool WritePng(cairo_surface_t* surface, const std::string& file, std::string& error) {
    // A surface that cairo failed to create is reported here too, through the status of the write.
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    if (status == CAIRO_STATUS_SUCCESS) return true;
    error = "cannot write " + file + ": " + cairo_status_to_string(status);
    return false;
}

}  // namespace cardart
