/*
 * Checks an overlap test for two rectangles that also reports the squared distance between their
 * corners.
 */
#include <gtest/gtest.h>

#include "core/utils/UIKitUtils.h"
#include "support/CaseName.h"

namespace Utils {
namespace {

// Bounds are given as position, size and pivot.
struct OverlapCase {
    const char* name;
    UIElementBounds a, b;
    bool overlap;
    float dis;
};

class AreElementsIntersectingTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(AreElementsIntersectingTest, OverlapStrictlyOnBothAxes) {
    // The -1 is no possible distance, so the checks fail unless dis is written, even when there is
    // no overlap.
    float dis = -1;
    EXPECT_EQ(UIKitUtils::AreElementsIntersecting(GetParam().a, GetParam().b, dis), GetParam().overlap);
    EXPECT_FLOAT_EQ(dis, GetParam().dis);
    EXPECT_EQ(UIKitUtils::AreElementsIntersecting(GetParam().b, GetParam().a, dis), GetParam().overlap);
}

// Edges that merely touch do not overlap. In the pivot case the corner is 50 - 0.5 * 100 = 0 on
// both axes, so the other corner is 100 away and dis is 100 * 100 = 10000.
INSTANTIATE_TEST_SUITE_P(
    Cases, AreElementsIntersectingTest,
    ::testing::Values(
        OverlapCase{"TouchingEdges", {{0, 0}, {100, 100}, {}}, {{100, 0}, {100, 100}, {}}, false, 10000},
        OverlapCase{"Overlapping", {{0, 0}, {100, 100}, {}}, {{99, 30}, {100, 100}, {}}, true, 99 * 99 + 30 * 30},
        OverlapCase{"ApartInY", {{0, 0}, {100, 100}, {}}, {{50, 100}, {100, 100}, {}}, false, 50 * 50 + 100 * 100},
        OverlapCase{"Inside", {{0, 0}, {100, 100}, {}}, {{10, 10}, {20, 20}, {}}, true, 200},
        OverlapCase{
            "PivotMovesTheCorner", {{50, 50}, {100, 100}, {0.5f, 0.5f}}, {{100, 0}, {100, 100}, {}}, false, 10000}),
    CaseName());

}  // namespace
}  // namespace Utils
