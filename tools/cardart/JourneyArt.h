#pragma once

#include <cairo.h>

namespace cardart {

inline constexpr int kJourneyPaintingCount = 21;
inline constexpr int kJourneyFrameCount = 3;
inline constexpr int kJourneySeasonCount = 4;
inline constexpr double kJourneyPaintingSize = 240;
inline constexpr double kJourneyFrameSize = 280;
inline constexpr double kJourneyActivityWidth = 720;
inline constexpr double kJourneyActivityHeight = 360;

// Collection painting `index` (1 based): a small landscape whose sky, hills and sun differ by index,
// so every badge of a map is told apart at a glance.
void DrawJourneyPainting(cairo_t* cr, int index);
// The frame of a painting of grade `quality` (1 to 3): a ring around an empty middle, richer by grade.
void DrawJourneyFrame(cairo_t* cr, int quality);
// The picture of an activity of season `season` (1 winter to 4 autumn) for its new-activity tip.
void DrawJourneyActivity(cairo_t* cr, int season);

}  // namespace cardart
