/*
 * Averages the results of a caller-supplied player over its tries, one grade per deal in the order
 * given.
 */
#include "seeds/DealGrader.h"

namespace seedgen {

std::vector<Grade> DealGrader::GradeDeals(const std::vector<Deal>& deals, int tries, const PlayDeal& play) {
    std::vector<Grade> grades;
    grades.reserve(deals.size());
    for (const auto& deal : deals) {
        int total = 0;
        int wins = 0;
        for (int t = 0; t < tries; ++t) {
            const int reached = play(deal, t);
            total += reached;
            wins += reached >= 52 ? 1 : 0;
        }
        // Needs tries above 0. Results 52, 20, 52 and 8 give progress 33 and win rate 0.5.
        grades.push_back({static_cast<double>(total) / tries, static_cast<double>(wins) / tries});
    }
    return grades;
}

}  // namespace seedgen
