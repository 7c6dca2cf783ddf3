/*
 * Evaluates the curves straight from their polynomial weights and keeps no state; an overload with
 * three control points is quadratic, one with four is cubic.
 */
#pragma once

#include <algorithm>

#include "platform/engine/Vec.h"

// Points and tangents of quadratic and cubic Bézier curves; t is clamped to 0..1.
struct Bezier {
    static platform::Vec3 GetPoint(platform::Vec3 p0, platform::Vec3 p1, platform::Vec3 p2, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        // The weights add up to 1, so the curve starts at p0 and ends at p2; at t = 0.5 they are
        // 0.25, 0.5 and 0.25.
        const float u = 1 - t;
        return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
    }
    static platform::Vec3 GetFirstDerivative(platform::Vec3 p0, platform::Vec3 p1, platform::Vec3 p2, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return (p1 - p0) * (2 * (1 - t)) + (p2 - p1) * (2 * t);
    }
    static platform::Vec3 GetPoint(platform::Vec3 p0, platform::Vec3 p1, platform::Vec3 p2, platform::Vec3 p3,
                                   float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        const float u = 1 - t;
        return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
    }
    static platform::Vec3 GetFirstDerivative(platform::Vec3 p0, platform::Vec3 p1, platform::Vec3 p2, platform::Vec3 p3,
                                             float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        const float u = 1 - t;
        // The result is not normalised: at t = 0 it is three times p1 - p0, so its length follows
        // the control point spacing.
        return (p1 - p0) * (3 * u * u) + (p2 - p1) * (6 * u * t) + (p3 - p2) * (3 * t * t);
    }
};
