#pragma once

#include <vector>

#include "platform/engine/Vec.h"

// A chain of arcs for the bouncing card animations, edited two points at a time.
struct Parabola {
    std::vector<platform::Vec3> points;

    void Reset();
    // Two points 100 and 200 to the right of the last: the first at half the height of the
    // second-to-last point, the second at the height of the last.
    void AddCurve();
    // Removes the last two points; below four points it resets instead.
    void DeleteCurve();
};
