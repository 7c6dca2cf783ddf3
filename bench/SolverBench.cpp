// The solver on the committed tables: per column and draw mode, every deal of the column solved in
// turn; the counters give the median time and the median positions searched per deal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/config/RoundTableData.h"
#include "game/deal/MapLoader.h"
#include "seeds/DealLayout.h"
#include "solver/Solver.h"
#include "support/ShippedConfig.h"

namespace {

// The same limit is passed to each solve, so the node counts of different columns and draw modes
// can be compared.
constexpr long Budget = 150000;

template <class T>
T Load(const std::string& name) {
    T table{};
    std::string error;
    ReadShippedTable(name, table, error);
    return table;
}

// The round tables go into MapLoader first, because LoadTableConfig looks the rows up there. The
// outer index is the column's place in the list, so index 0 holds the deals of Round3.
std::vector<std::vector<solver::Deal>> ColumnDeals() {
    MapLoader::InitConfig(Load<std::vector<RoundTableData>>("penko_config"),
                          Load<std::vector<RoundTableData>>("dunmere_config"),
                          Load<std::vector<RoundTableData>>("torvel_config"));
    const auto game = Load<GameConfig>("game_config");
    using Row = TableTorvelSeedConfig;
    std::vector<std::vector<solver::Deal>> columns;
    for (const auto column :
         {&Row::Round3, &Row::Round4, &Row::Round5, &Row::Round6, &Row::Round7, &Row::Round8, &Row::Round9}) {
        // A column without usable deals still keeps its empty entry; dropping it would shift the
        // round numbers of the columns after it.
        auto& deals = columns.emplace_back();
        for (const auto& row : game.TableTorvelSeed) {
            const GameTableConfig* config = MapLoader::LoadTableConfig(row.*column);
            // Rows without a table or a readable layout are left out, so a column may hold fewer
            // deals than the seed table has rows.
            const auto deal = config != nullptr ? seedgen::DealLayout::FromConfig(*config) : std::nullopt;
            if (deal) deals.push_back(*deal);
        }
    }
    return columns;
}

// Takes a copy, so sorting leaves the caller's samples in order. For 4, 1, 3, 2 the sorted middle
// pair is 2 and 3, giving 2.5; no samples give 0.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void SolveColumn(benchmark::State& state, const std::vector<solver::Deal>& deals, EDrawMode mode) {
    std::vector<double> millis;
    std::vector<double> nodes;
    std::size_t next = 0;
    for (auto _ : state) {
        // The remainder needs at least one deal, which the registration ensures by skipping empty
        // columns.
        const auto& deal = deals[next++ % deals.size()];
        const auto start = std::chrono::steady_clock::now();
        const auto solution = solver::Solver::Solve(deal, mode, Budget);
        millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        nodes.push_back(static_cast<double>(solution.Nodes));
        benchmark::DoNotOptimize(solution.Steps.data());
    }
    state.counters["median_ms"] = Median(millis);
    state.counters["median_nodes"] = Median(nodes);
}

// Exists for its initialiser, which registers the benchmarks before main runs them. Index 0 with
// Draw1 becomes "Solve/Round3/Draw1", with one iteration per deal.
const bool registered = [] {
    static const auto columns = ColumnDeals();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].empty()) continue;
        for (const auto& [name, mode] : {std::pair{"Draw1", EDrawMode::Draw1}, std::pair{"Draw3", EDrawMode::Draw3}}) {
            benchmark::RegisterBenchmark(("Solve/Round" + std::to_string(c + 3) + "/" + name).c_str(), SolveColumn,
                                         columns[c], mode)
                ->Iterations(static_cast<benchmark::IterationCount>(columns[c].size()))
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
