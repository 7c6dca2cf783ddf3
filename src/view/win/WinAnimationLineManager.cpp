/*
 * Supplies fixed timing and corner lists for the polygon animations, looked up by template name.
 */
#include "view/win/WinAnimationLineManager.h"

namespace {

// The presets share the start-up and inching times set here; only the polygon, flight time, flight
// delay, loop share and direction vary.
WinAnimationLineData Preset(std::vector<platform::Vec2> points, float flyingTime, float flyingWaitTime, float loopRound,
                            bool isRunForward) {
    WinAnimationLineData data;
    data.points = std::move(points);
    data.initWaitingTime = 1.0f;
    data.flyToStartTime = 0.4f;
    data.flyToStart_inchingTime = 0.01f;
    data.waitTime = 0.1f;
    data.flyingTime = flyingTime;
    data.inchingTime = 0.05f;
    data.flyingWaitTime = flyingWaitTime;
    data.flyingWaitingTime = 0.2f;
    data.loopRound = loopRound;
    data.isRunForward = isRunForward;
    return data;
}

}  // namespace

// Corner order is the flight path. The star lists every second corner, so its edges cross: left,
// right, lower left, top, lower right. The transparent comparator allows lookup by string_view
// without building a string. Static initialisers in other source files must not read the map, as
// their order is not defined.
const std::map<std::string, WinAnimationLineData, std::less<>> WinAnimationLineManager::LineDictionary = {
    {"WinAnimation_3", Preset({{-450, 0},
                               {-367, 238},
                               {-200, 387},
                               {0, 450},
                               {200, 387},
                               {367, 238},
                               {450, 0},
                               {367, -238},
                               {200, -387},
                               {0, -450},
                               {-200, -387},
                               {-367, -238}},
                              0.25f, 0.3f, 0.5f, false)},
    {"WinAnimation_4", Preset({{0, -400}, {400, 0}, {0, 400}, {-400, 0}}, 0.35f, 0.15f, 1.0f, true)},
    {"WinAnimation_5",
     Preset({{-450, 0}, {450, 0}, {-280, -527.9177f}, {0, 325}, {280, -520.3258f}}, 0.4f, 0.1f, 1.0f, false)},
};
