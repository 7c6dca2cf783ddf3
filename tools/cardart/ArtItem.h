#pragma once

#include <functional>
#include <memory>
#include <string>

#include <cairo.h>

namespace cardart {

// Pixels per design unit: images are drawn at twice their size on a 1080 by 1920 design screen,
// so they stay crisp when a large phone scales them up.
inline constexpr double kPixelsPerUnit = 2;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// One image item of a UI package: `package` and `item` as in "ui://Package/Item", the size in
// design units, and the drawing, made in design units from the box's top left corner.
struct ArtItem {
    std::string package;
    std::string item;
    double width = 0;
    double height = 0;
    std::function<void(cairo_t*)> draw;

    // "<item>.png".
    std::string FileName() const { return item + ".png"; }
};

// The item drawn on a transparent ARGB surface of its size times kPixelsPerUnit.
Surface Render(const ArtItem& art);

}  // namespace cardart
