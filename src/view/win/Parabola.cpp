/*
 * Grows and shrinks a point list in pairs, falling back to three default points when it is too
 * short.
 */
#include "view/win/Parabola.h"

void Parabola::Reset() { points = {{0, 0, 0}, {150, 700, 0}, {300, -900, 0}}; }

void Parabola::AddCurve() {
    if (points.size() < 2) Reset();
    // Copied because push_back may reallocate; the default points gain (400, 350, 0) and (500,
    // -900, 0).
    const platform::Vec3 last = points.back();
    const platform::Vec3 beforeLast = points[points.size() - 2];
    points.push_back({last.x + 100, beforeLast.y / 2, last.z});
    points.push_back({last.x + 200, last.y, last.z});
}

void Parabola::DeleteCurve() {
    if (points.size() < 4) {
        Reset();
        return;
    }
    points.resize(points.size() - 2);
}
