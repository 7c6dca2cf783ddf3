#pragma once

#include <cairo.h>

namespace cardart {

inline constexpr double kRatingStarSize = 96;

// One of the rating dialog's five stars: a gold five-pointed star with rounded tips, lit from the
// top and rimmed darker, on a clear square.
void DrawRatingStar(cairo_t* cr);

}  // namespace cardart
