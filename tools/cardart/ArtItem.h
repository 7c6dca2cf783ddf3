#pragma once

#include <functional>
#include <memory>
#include <string>

#include <cairo.h>

namespace cardart {

// Pixels per design unit: images are drawn at twice their size on a 1080 by 1920 design screen,
// so they stay crisp when a large phone scales them up.
inline constexpr double kPixelsPerUnit = 2;

// The full-screen tables and the loading page's title are drawn at their design size: the start
// decodes them first, four times faster with a quarter of the pixels, and a desktop window seldom
// shows them larger (the soft felt would not blur if it did).
inline constexpr double kDesignPixelsPerUnit = 1;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// One image item of a UI package: `package` and `item` as in "ui://Package/Item", the size in
// design units, and the drawing, made in design units from the box's top left corner.
struct ArtItem {
    std::string package;
    std::string item;
    double width = 0;
    double height = 0;
    std::function<void(cairo_t*)> draw;
    double pixelsPerUnit = kPixelsPerUnit;

    // "<item>.png".
    std::string FileName() const { return item + ".png"; }
};

// The item drawn on a transparent ARGB surface of its size times its pixels per unit.
Surface Render(const ArtItem& art);

// Writes the surface as a PNG file; false with the reason in `error`.
bool WritePng(cairo_surface_t* surface, const std::string& file, std::string& error);

}  // namespace cardart
