#include <gtest/gtest.h>

#include <vector>

#include "seeds/RankTest.h"
#include "support/CaseName.h"

namespace {

using seedgen::RankTest;

struct RankCase {
    const char* name;
    std::vector<double> a, b;
    double low, high;  // where p must lie
};

class RankTestTest : public ::testing::TestWithParam<RankCase> {};

INSTANTIATE_TEST_SUITE_P(
    Samples, RankTestTest,
    ::testing::Values(
        // U = 0 for five against five: z = (12.5 - 0.5) / sqrt(22.92), p = 0.0122.
        RankCase{"Apart", {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, 0.0121, 0.0123},
        RankCase{"ApartReversed", {6, 7, 8, 9, 10}, {1, 2, 3, 4, 5}, 0.0121, 0.0123},
        RankCase{"Interleaved", {1, 3, 5, 7, 9}, {2, 4, 6, 8, 10}, 0.6, 1.0},
        RankCase{"AllTied", {0.5, 0.5, 0.5}, {0.5, 0.5}, 1.0, 1.0},
        // Ties shrink the variance: mostly tied samples that differ a little are still told apart.
        RankCase{"TiesCounted", {0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0.0, 0.05},
        RankCase{"Empty", {}, {1, 2}, 1.0, 1.0}),
    CaseName());

TEST_P(RankTestTest, GivesTheTwoSidedProbability) {
    const double p = RankTest::TwoSidedP(GetParam().a, GetParam().b);
    EXPECT_GE(p, GetParam().low);
    EXPECT_LE(p, GetParam().high);
}

}  // namespace
