#pragma once

namespace Utils::Bezier {

// The cubic Bézier polynomial through a and d with control points b and c, at t from 0 to 1.
inline double Cubic(double a, double b, double c, double d, double t) {
    const double u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * u * t * t * c + t * t * t * d;
}

}  // namespace Utils::Bezier
