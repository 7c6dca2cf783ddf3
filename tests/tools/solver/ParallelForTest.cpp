/*
 * Runs 100 indices on 1, 4 and 16 threads; reports is appended to without a lock, so the finish
 * callback must run one call at a time, with counts from 1 to 100.
 */
#include <gtest/gtest.h>

#include <vector>

#include "solver/ParallelFor.h"

namespace {

TEST(ParallelForTest, RunsEveryIndexOnceAndReportsEachFinishInTurn) {
    for (const int threads : {1, 4, 16}) {
        SCOPED_TRACE(threads);
        std::vector<int> runs(100, 0);
        std::vector<std::size_t> reports;
        solver::ParallelFor(
            runs.size(), threads, [&](std::size_t i) { ++runs[i]; },
            [&](std::size_t done) { reports.push_back(done); });
        EXPECT_EQ(runs, std::vector<int>(100, 1));
        ASSERT_EQ(reports.size(), runs.size());
        for (std::size_t i = 0; i < reports.size(); ++i) EXPECT_EQ(reports[i], i + 1);
    }
}

}  // namespace
