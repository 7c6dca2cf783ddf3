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
// The map's level node in its three states (1 won, 2 current, 3 locked).
inline constexpr int kJourneyNodeStateCount = 3;
inline constexpr double kJourneyNodeSize = 150;
// The padlock over a locked piece's badge, the album button's icon and the map's two clouds.
inline constexpr double kJourneyLockWidth = 56, kJourneyLockHeight = 64;
inline constexpr double kJourneyAlbumIconSize = 96;
inline constexpr int kJourneyCloudCount = 2;
inline constexpr double kJourneyCloudWidths[kJourneyCloudCount] = {420, 300};
inline constexpr double kJourneyCloudHeights[kJourneyCloudCount] = {220, 160};

// Collection painting `index` (1 based): a small landscape whose sky, hills and sun differ by index,
// so every badge of a map is told apart at a glance.
void DrawJourneyPainting(cairo_t* cr, int index);
// The frame of a painting of grade `quality` (1 to 3): a ring around an empty middle, richer by grade.
void DrawJourneyFrame(cairo_t* cr, int quality);
// The picture of an activity of season `season` (1 winter to 4 autumn) for its new-activity tip.
void DrawJourneyActivity(cairo_t* cr, int season);
// A level node of the map in state `state` (1 won: gold, 2 current: green, 3 locked: slate): a domed
// disc with a light rim and a soft shadow; the level number is drawn over it by the package.
void DrawJourneyNode(cairo_t* cr, int state);
// A brass padlock with a shackle, a shaded body and a keyhole.
void DrawJourneyLock(cairo_t* cr);
// An open album: two pages, each with a small framed landscape.
void DrawJourneyAlbumIcon(cairo_t* cr);
// Cloud `variant` (1 or 2): soft puffs on a flat base, pale and half clear, so the path stays in front.
void DrawJourneyCloud(cairo_t* cr, int variant);

}  // namespace cardart
