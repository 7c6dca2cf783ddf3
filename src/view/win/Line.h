#pragma once

#include <vector>

#include "platform/engine/Vec.h"

// A polygon drawn by hand for a card win animation; its reset is a diamond of half-width 400.
struct Line {
    std::vector<platform::Vec3> points;

    void Reset() { points = {{0, -400, 0}, {400, 0, 0}, {0, 400, 0}, {-400, 0, 0}}; }
};
