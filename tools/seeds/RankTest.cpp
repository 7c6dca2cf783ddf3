/*
 * Pools both samples, ranks them and measures how far the first sample's rank sum lies from its
 * expected value. An empty sample gives 1, meaning no evidence of a difference.
 */
#include "seeds/RankTest.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace seedgen {

double RankTest::TwoSidedP(const std::vector<double>& a, const std::vector<double>& b) {
    const double n1 = static_cast<double>(a.size());
    const double n2 = static_cast<double>(b.size());
    if (a.empty() || b.empty()) return 1;
    std::vector<std::pair<double, int>> all;
    for (double value : a) all.emplace_back(value, 0);
    for (double value : b) all.emplace_back(value, 1);
    std::sort(all.begin(), all.end());
    double rankSumA = 0;
    double tieTerm = 0;
    for (std::size_t i = 0; i < all.size();) {
        std::size_t j = i;
        while (j < all.size() && all[j].first == all[i].first) ++j;
        // Tied values share the mean of their ranks: i = 1 and j = 3 cover ranks 2 and 3, so each
        // gets 2.5.
        const double midRank = (static_cast<double>(i + 1) + static_cast<double>(j)) / 2;
        for (std::size_t k = i; k < j; ++k) rankSumA += all[k].second == 0 ? midRank : 0;
        const double tied = static_cast<double>(j - i);
        // A pair adds 6, a lone value 0.
        tieTerm += tied * tied * tied - tied;
        i = j;
    }
    const double n = n1 + n2;
    const double u = rankSumA - n1 * (n1 + 1) / 2;
    const double variance = n1 * n2 / 12 * ((n + 1) - tieTerm / (n * (n - 1)));
    // Reached when all values are equal; it also avoids dividing by zero.
    if (variance <= 0) return 1;
    // The 0.5 is the continuity correction for a discrete statistic.
    const double z = (std::abs(u - n1 * n2 / 2) - 0.5) / std::sqrt(variance);
    return z <= 0 ? 1 : std::erfc(z / std::sqrt(2.0));
}

}  // namespace seedgen
