/*
 * Checks the curve maths against values worked out by hand, and the point lists that the two
 * editor curves build. The comparisons are exact, since the inputs and weights used have exact
 * float values.
 */
#include <gtest/gtest.h>

#include "view/win/Bezier.h"
#include "view/win/Line.h"
#include "view/win/Parabola.h"

namespace {

using platform::Vec3;

TEST(Bezier, QuadraticAndCubicPointsAndTangentsWithTheParameterClamped) {
    const Vec3 a{0, 0, 0}, b{100, 200, 0}, c{200, 0, 10}, d{300, -100, 0};
    struct Case {
        float t;
        Vec3 quadratic, cubic;
    };
    // At 0.5 the quadratic weights are 1/4, 1/2, 1/4, so x is 50 + 50 = 100; the cubic ones are
    // 1/8, 3/8, 3/8, 1/8, so y is 75 - 12.5 = 62.5.
    for (const Case k : {Case{0, a, a}, Case{1, c, d}, Case{0.5f, {100, 100, 2.5f}, {150, 62.5f, 3.75f}},
                         Case{-2, a, a}, Case{7, c, d}}) {
        EXPECT_EQ(Bezier::GetPoint(a, b, c, k.t), k.quadratic) << k.t;
        EXPECT_EQ(Bezier::GetPoint(a, b, c, d, k.t), k.cubic) << k.t;
    }
    // At an end the tangent depends on the nearest two points only: 2(b - a) for the quadratic,
    // 3(d - c) for the cubic.
    EXPECT_EQ(Bezier::GetFirstDerivative(a, b, c, 0), (Vec3{200, 400, 0}));
    EXPECT_EQ(Bezier::GetFirstDerivative(a, b, c, d, 1), (Vec3{300, -300, -30}));
}

TEST(EditorCurves, LineResetsToADiamondAndParabolaGrowsAndShrinksTwoPointsAtATime) {
    Line line;
    line.Reset();
    EXPECT_EQ(line.points, (std::vector<Vec3>{{0, -400, 0}, {400, 0, 0}, {0, 400, 0}, {-400, 0, 0}}));

    Parabola parabola;
    parabola.Reset();
    const std::vector<Vec3> reset{{0, 0, 0}, {150, 700, 0}, {300, -900, 0}};
    EXPECT_EQ(parabola.points, reset);
    parabola.AddCurve();
    EXPECT_EQ(parabola.points,
              (std::vector<Vec3>{{0, 0, 0}, {150, 700, 0}, {300, -900, 0}, {400, 350, 0}, {500, -900, 0}}));
    parabola.DeleteCurve();
    EXPECT_EQ(parabola.points, reset);
    parabola.DeleteCurve();
    EXPECT_EQ(parabola.points, reset) << "below four points it resets";
}

}  // namespace
