#pragma once

#include <functional>
#include <memory>
#include <string>

#include <cairo.h>

namespace cardart {

// Pixels per design unit: images are drawn at twice their size on a 1080 by 1920 design screen,
// so they stay crisp when a large phone scales them up.
inline constexpr double kPixelsPerUnit = 2;

// The loading page's title is drawn at its design size: the start decodes it first, and a
// desktop window seldom shows it larger.
inline constexpr double kDesignPixelsPerUnit = 1;
// The full-screen tables are a smooth radial gradient, which scaling up leaves as smooth: drawn at
// half the design size, the default window's, they decode several times faster.
inline constexpr double kTablePixelsPerUnit = 0.5;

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
