#include "cardart/LaunchImage.h"

#include <cairo.h>

#include <cmath>

#include "cardart/ArtItem.h"
#include "cardart/ArtStyle.h"
#include "cardart/TableArt.h"
#include "cardart/TitleArt.h"

namespace cardart {

namespace {

// Where the loading page places its title on the portrait design screen.
constexpr double kTitleX = 130, kTitleY = 560;

}  // namespace

bool WriteLaunchImage(const std::filesystem::path& file, std::string& error) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
                                               static_cast<int>(std::lround(kTableWidth * kLaunchPixelsPerUnit)),
                                               static_cast<int>(std::lround(kTableHeight * kLaunchPixelsPerUnit))),
                    &cairo_surface_destroy);
    cairo_t* cr = cairo_create(surface.get());
    cairo_scale(cr, kLaunchPixelsPerUnit, kLaunchPixelsPerUnit);
    DrawTable(cr, kNormalStyle);
    cairo_translate(cr, kTitleX, kTitleY);
    DrawTitle(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    return WritePng(surface.get(), file.string(), error);
}

}  // namespace cardart
