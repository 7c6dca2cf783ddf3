#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Vec.h"

// The timing and the polygon of one card win animation, in seconds and design units.
struct WinAnimationLineData {
    std::vector<platform::Vec2> points;
    float initWaitingTime = 0;
    float flyToStartTime = 0;
    float flyToStart_inchingTime = 0;
    float waitTime = 0;
    float flyingTime = 0;
    float inchingTime = 0;
    float flyingWaitTime = 0;
    float flyingWaitingTime = 0;  // not read by the shape
    float loopRound = 0;
    bool isRunForward = true;
};

// The presets of the polygon animations by template name: "WinAnimation_3" circle,
// "WinAnimation_4" diamond, "WinAnimation_5" star.
struct WinAnimationLineManager {
    static const std::map<std::string, WinAnimationLineData, std::less<>> LineDictionary;
};
