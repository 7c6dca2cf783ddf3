#pragma once

#include <cairo.h>

#include "cardart/ArtStyle.h"

namespace cardart {

// Design sizes: the portrait screen for the table (landscape crops or stretches the same smooth
// picture), the full width for the two bars, which stretch sideways without harm.
inline constexpr double kTableWidth = 1080, kTableHeight = 1920;
inline constexpr double kToolBarHeight = 180;
inline constexpr double kScorePanelHeight = 110;

// The table: lit in the middle, darker towards the edges.
void DrawTable(cairo_t* cr, const ArtStyle& style);

// The tool bar's pane: a leather-like band with a stitched seam near each long edge.
void DrawToolBar(cairo_t* cr, const ArtStyle& style);

// The score panel hanging from the top: a translucent shade fading downwards over a thin rule.
void DrawScorePanel(cairo_t* cr, const ArtStyle& style);

}  // namespace cardart
