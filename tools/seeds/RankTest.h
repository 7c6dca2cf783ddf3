#pragma once

#include <vector>

namespace seedgen {

// The Mann-Whitney rank test: how likely two samples this far apart are when both come from one
// population. Two-sided, by the normal approximation with the correction for ties.
class RankTest {
public:
    static double TwoSidedP(const std::vector<double>& a, const std::vector<double>& b);
};

}  // namespace seedgen
