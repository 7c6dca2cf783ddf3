/*
 * Grades deals in two parallel passes with a serial check between them. The first pass solves each
 * deal in both draw modes and keeps the winning steps, which the rules engine then has to accept
 * before any grade is used further. The second pass lets the human-like players try the deals won
 * in both modes, and their results are averaged into the deal's own figures. Easier then orders
 * finished grades.
 */
#include "seeds/DealGrade.h"

#include <iostream>

#include "solver/EngineReplay.h"
#include "solver/HumanPlay.h"
#include "solver/ParallelFor.h"

namespace seedgen {
namespace {

// The order must match the indices of Grade::Modes, since one index m serves both.
constexpr std::array<EDrawMode, 2> Modes = {EDrawMode::Draw1, EDrawMode::Draw3};

// A line every tenth of the way.
std::function<void(std::size_t)> Progress(const std::string& what, std::size_t total) {
    return [what, total](std::size_t done) {
        // With 95 jobs the step is 9, so lines appear at 9, 18 and so on to 90, then at 95. The
        // max keeps the step from being 0 when there are fewer than ten jobs.
        if (done == total || done % std::max<std::size_t>(1, total / 10) == 0) {
            std::cerr << "  " << what << ": " << done << "/" << total << "\n";
        }
    };
}

}  // namespace

bool DealGrade::GradeAll(const std::vector<Deal>& deals, const std::vector<int>& numbers, const GradeOptions& options,
                         const std::string& label, std::vector<Grade>& grades, std::string& error) {
    grades.assign(deals.size(), Grade{});
    std::vector<std::array<std::vector<solver::Step>, 2>> wins(deals.size());
    solver::ParallelFor(
        deals.size() * 2, options.Threads,
        [&](std::size_t job) {
            // Two neighbouring jobs share a deal: job 5 is deal 2 in mode 1. Each job writes only
            // its own slots of `grades` and `wins`, both sized beforehand, so no lock is needed.
            const std::size_t d = job / 2;
            const std::size_t m = job % 2;
            auto solution = solver::Solver::Solve(deals[d], Modes[m], options.NodeBudget);
            ModeGrade& grade = grades[d].Modes[m];
            grade.Verdict = solution.Result;
            grade.Nodes = solution.Nodes;
            grade.SolutionLength = static_cast<int>(solution.Steps.size());
            wins[d][m] = std::move(solution.Steps);
        },
        Progress(label + ", solving in both draw modes", deals.size() * 2));
    for (std::size_t d = 0; d < deals.size(); ++d) {
        for (std::size_t m = 0; m < 2; ++m) {
            if (grades[d].Modes[m].Verdict == solver::Verdict::Won &&
                !solver::EngineReplay::Wins(deals[d], Modes[m], wins[d][m])) {
                error = "the rules engine refuses the solver's win of deal " + std::to_string(numbers[d]);
                return false;
            }
        }
    }
    // A solve-only run ends here with win rates and progress still 0.
    if (options.Playouts <= 0) return true;
    std::vector<std::size_t> winnable;
    for (std::size_t d = 0; d < deals.size(); ++d) {
        if (grades[d].Winnable()) winnable.push_back(d);
    }
    solver::ParallelFor(
        winnable.size() * 2, options.Threads,
        [&](std::size_t job) {
            const std::size_t d = winnable[job / 2];
            const std::size_t m = job % 2;
            // Bit 0 holds the mode, the deal number sits above it and the run's seed fills the
            // upper half: seed 1, number 5, mode 1 give 2^32 + 11. The number is used, not the
            // index, so regrouping deals leaves their playouts unchanged.
            const std::uint64_t seed =
                (static_cast<std::uint64_t>(options.Seed) << 32) ^ (static_cast<std::uint64_t>(numbers[d]) << 1) ^ m;
            const auto rate = solver::HumanPlay::Grade(deals[d], Modes[m], options.Playouts, seed);
            grades[d].Modes[m].WinRate = rate.WinRate;
            grades[d].Modes[m].Progress = rate.Progress;
        },
        Progress(label + ", human-like playouts", winnable.size() * 2));
    // Deals that were not playable in both modes average to 0 and so rank among the hardest.
    for (auto& grade : grades) {
        grade.WinRate = (grade.Modes[0].WinRate + grade.Modes[1].WinRate) / 2;
        grade.Progress = (grade.Modes[0].Progress + grade.Modes[1].Progress) / 2;
    }
    return true;
}

bool DealGrade::Easier(const Grade& a, const Grade& b) {
    if (a.WinRate != b.WinRate) return a.WinRate > b.WinRate;
    if (a.Progress != b.Progress) return a.Progress > b.Progress;
    return a.Nodes() < b.Nodes();
}

}  // namespace seedgen
