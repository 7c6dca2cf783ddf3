#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "seeds/Deal.h"
#include "solver/Solver.h"

namespace seedgen {

// What the solver and the human-like players found on a deal in one draw mode.
struct ModeGrade {
    solver::Verdict Verdict = solver::Verdict::OutOfBudget;
    int SolutionLength = 0;  // steps of the solver's win
    long Nodes = 0;          // positions the solver searched
    double WinRate = 0;      // of the human-like players
    double Progress = 0;
};

// A deal's grade over both draw modes (index 0 draw 1, 1 draw 3). The difficulty measure is the
// players' win rate over both modes: lower is harder.
struct Grade {
    std::array<ModeGrade, 2> Modes{};
    double WinRate = 0;
    double Progress = 0;

    bool Winnable() const {
        return Modes[0].Verdict == solver::Verdict::Won && Modes[1].Verdict == solver::Verdict::Won;
    }
    bool Dead() const { return Modes[0].Verdict == solver::Verdict::Dead && Modes[1].Verdict == solver::Verdict::Dead; }
    long Nodes() const { return Modes[0].Nodes + Modes[1].Nodes; }
};

struct GradeOptions {
    long NodeBudget = 0;
    int Playouts = 0;  // per draw mode; none for a solve only
    std::uint32_t Seed = 0;
    int Threads = 1;
};

class DealGrade {
public:
    // Solves every deal in both modes on `options.Threads` threads and replays each win on the rules
    // engine (an error names a deal whose win the engine refuses); then the players play the winnable
    // ones. `numbers` seed the players, so a deal's grade does not depend on the others. Prints progress
    // under `label`.
    static bool GradeAll(const std::vector<Deal>& deals, const std::vector<int>& numbers, const GradeOptions& options,
                         const std::string& label, std::vector<Grade>& grades, std::string& error);

    // Easier first: the higher win rate, then the higher progress, then the fewer positions searched.
    static bool Easier(const Grade& a, const Grade& b);
};

}  // namespace seedgen
