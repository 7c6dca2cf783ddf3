#include "cardart/ArtItem.h"

#include <cmath>

namespace cardart {

Surface Render(const ArtItem& art) {
    Surface surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::lround(art.width * kPixelsPerUnit)),
                                   static_cast<int>(std::lround(art.height * kPixelsPerUnit))),
        &cairo_surface_destroy);
    cairo_t* cr = cairo_create(surface.get());
    cairo_scale(cr, kPixelsPerUnit, kPixelsPerUnit);
    art.draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    return surface;
}

}  // namespace cardart
