#pragma once

#include <cairo.h>

namespace cardart {

inline constexpr double kGuideFingerWidth = 80, kGuideFingerHeight = 120;

// The guide's pointing hand: a white glove with its index finger up, the fingertip at the top
// centre of the box, outlined dark so that it reads over a card as well as over the felt.
void DrawGuideFinger(cairo_t* cr);

}  // namespace cardart
