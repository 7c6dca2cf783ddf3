// klondike-seeds --out DIR [--seed N] [--playouts N] [--per-column N] [--dead N] [--candidates N]
//                [--budget N] [--threads N]
// Deals, grades and encodes the seed tables and writes "penko_config", "dunmere_config",
// "torvel_config" and "game_config" into DIR. The same options give the same files, whatever the
// number of threads.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/deal/MapLoader.h"
#include "platform/engine/Log.h"
#include "platform/json/TextFormat.h"
#include "seeds/DeadDealCheck.h"
#include "seeds/DealGrade.h"
#include "seeds/DealLayout.h"
#include "seeds/DealMaker.h"
#include "seeds/RankTest.h"
#include "seeds/SeedTables.h"

namespace {

using namespace seedgen;

// Guide games and columns share one pool of winnable deals: with the default 50 per column, 5 + 7
// * 50 = 355 are needed.
constexpr std::size_t GuideCount = 5;
constexpr std::size_t ColumnCount = 7;

// With these defaults 830 deals are made: 355 first ones, 25 dead ones and 450 further candidates.
struct Options {
    std::string Out;
    std::uint32_t Seed = 5;
    int Playouts = 300;
    int PerColumn = 50;
    int Dead = 25;
    int Candidates = 450;
    long Budget = 150000;
    int Threads = 8;
};

// Takes the whole text or nothing. "12x" stops before the x and fails on the pointer test; an
// empty text, a sign or a number beyond 32 bits fails as well.
bool ReadNumber(std::string_view text, std::uint32_t& value) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size();
}

bool ReadOptions(int argc, char** argv, Options& options) {
    // Options come in pairs of name and value. The loop bound leaves out a last name without a
    // value, which the odd argc test at the end then rejects.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        const std::string_view value = argv[i + 1];
        std::uint32_t number = 0;
        // Tested before ReadNumber because the folder is the one value that is not a number. A
        // zero for an option that demands a positive number falls through to the final else and is
        // refused; --seed and --candidates accept zero.
        if (name == "--out")
            options.Out = value;
        else if (!ReadNumber(value, number))
            return false;
        else if (name == "--seed")
            options.Seed = number;
        else if (name == "--playouts" && number > 0)
            options.Playouts = static_cast<int>(number);
        else if (name == "--per-column" && number > 0)
            options.PerColumn = static_cast<int>(number);
        else if (name == "--dead" && number > 0)
            options.Dead = static_cast<int>(number);
        else if (name == "--candidates")
            options.Candidates = static_cast<int>(number);
        else if (name == "--budget" && number > 0)
            options.Budget = number;
        else if (name == "--threads" && number > 0)
            options.Threads = static_cast<int>(number);
        else
            return false;
    }
    return argc % 2 == 1 && !options.Out.empty();
}

// Copies cards and numbers into two parallel lists, grades them in one call and stores the results
// back by index. On failure the entries keep the scores they had, and the caller ends the run.
bool GradeEntries(std::vector<SeedEntry>& entries, const GradeOptions& options, const std::string& label) {
    std::vector<Deal> deals;
    std::vector<int> numbers;
    for (const auto& entry : entries) {
        deals.push_back(entry.Cards);
        numbers.push_back(entry.Number);
    }
    std::vector<seedgen::Grade> grades;
    std::string error;
    if (!DealGrade::GradeAll(deals, numbers, options, label, grades, error)) {
        std::cerr << "klondike-seeds: " << error << "\n";
        return false;
    }
    // Relies on GradeAll giving one grade per deal in the order of the deals.
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i].Score = grades[i];
    return true;
}

// Every row decodes through the game's own decoders to the deal it was written from.
bool DecodesBack(const SeedTables& tables, const std::vector<SeedEntry>& entries) {
    // Loads the tables from memory, so the check can run before a file is written.
    MapLoader::InitConfig(tables.Penko, tables.Dunmere, tables.Torvel);
    for (const auto& entry : entries) {
        const GameTableConfig* config = MapLoader::LoadTableConfig(entry.TableId);
        const auto deal = config != nullptr ? DealLayout::FromConfig(*config) : std::nullopt;
        // An unknown id, a layout that cannot be turned into a deal and a different deal all count
        // as the same failure.
        if (!deal || *deal != entry.Cards) {
            std::cerr << "klondike-seeds: " << entry.TableId << " does not decode to its deal\n";
            return false;
        }
    }
    return true;
}

// Sorts a copy of the chosen figure, so the entries keep their order. Values 1, 2, 3 and 10 give
// (2 + 3) / 2 = 2.5; an empty list gives 0.
template <class Value>
double Median(const std::vector<SeedEntry>& entries, Value value) {
    std::vector<double> values;
    for (const auto& entry : entries) values.push_back(static_cast<double>(value(entry.Score)));
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::vector<double> WinRates(const std::vector<SeedEntry>& entries) {
    std::vector<double> rates;
    for (const auto& entry : entries) rates.push_back(entry.Score.WinRate);
    return rates;
}

// The table of medians per column and the rank test between neighbouring columns; false unless the
// medians of the measure fall strictly and every neighbour is told apart at p < 0.05.
bool PrintColumns(const std::vector<SeedEntry>& guide, const std::vector<std::vector<SeedEntry>>& columns) {
    std::cerr << "| Column | Deals | Win rate | Draw 1 | Draw 3 | Length 1 | Length 3 | Nodes 1 | Nodes 3 | p |\n"
                 "|---|---|---|---|---|---|---|---|---|---|\n";
    bool ordered = true;
    // Modes[0] fills the draw 1 headings and Modes[1] the draw 3 ones. The first win rate is the
    // grade's overall one, which is also the measure that has to fall from column to column.
    const auto line = [&](const std::string& name, const std::vector<SeedEntry>& entries, const std::string& p) {
        std::cerr << platform::Format(
            "| {0} | {1} | {2:F3} | {3:F3} | {4:F3} | {5} | {6} | {7} | {8} | {9} |\n", name,
            static_cast<int>(entries.size()), Median(entries, [](const seedgen::Grade& g) { return g.WinRate; }),
            Median(entries, [](const seedgen::Grade& g) { return g.Modes[0].WinRate; }),
            Median(entries, [](const seedgen::Grade& g) { return g.Modes[1].WinRate; }),
            Median(entries, [](const seedgen::Grade& g) { return g.Modes[0].SolutionLength; }),
            Median(entries, [](const seedgen::Grade& g) { return g.Modes[1].SolutionLength; }),
            Median(entries, [](const seedgen::Grade& g) { return g.Modes[0].Nodes; }),
            Median(entries, [](const seedgen::Grade& g) { return g.Modes[1].Nodes; }), p);
    };
    line("Guide", guide, "");
    for (std::size_t c = 0; c < columns.size(); ++c) {
        std::string p;
        // The first column has no left neighbour, so its p stays empty and it cannot spoil the
        // order. The guide line is printed but not tested.
        if (c > 0) {
            const double value = RankTest::TwoSidedP(WinRates(columns[c - 1]), WinRates(columns[c]));
            const auto rate = [](const seedgen::Grade& g) { return g.WinRate; };
            // Once false, ordered stays false, yet the loop goes on so that the full table is
            // printed for judging the run. Equal medians fail too, since the comparison is strict.
            ordered &= value < 0.05 && Median(columns[c], rate) < Median(columns[c - 1], rate);
            char text[32];
            // A p of 0.00003 prints as 3.0e-05, where four decimals would show 0.0000; 0.0123
            // prints as it is.
            std::snprintf(text, sizeof text, value < 1e-4 ? "%.1e" : "%.4f", value);
            p = text;
        }
        line("Round" + std::to_string(c + 3), columns[c], p);
    }
    return ordered;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::cerr << "usage: klondike-seeds --out DIR [--seed N] [--playouts N] [--per-column N] [--dead N] "
                     "[--candidates N] [--budget N] [--threads N]\n";
        // Exit code 2 means wrong options; the failures further down return 1.
        return 2;
    }
    // The first deals keep the numbers, and so the ids, they have always had: the playable ones, then the
    // dead ones; the further candidates come after them.
    SeedRandom random(options.Seed);
    const std::size_t needed = GuideCount + ColumnCount * static_cast<std::size_t>(options.PerColumn);
    const int first = static_cast<int>(needed);
    std::vector<SeedEntry> candidates;
    // All deals draw from the one random source, so the order of these three loops is part of the
    // result: moving one changes the cards behind the numbers. By default numbers 1 to 355 are
    // dealt here, 356 to 380 are dead and 381 to 830 are further candidates.
    for (int i = 1; i <= first; ++i) candidates.push_back(SeedTables::Name(i, DealMaker::Shuffled(random)));
    std::vector<SeedEntry> dead;
    for (int i = 1; i <= options.Dead; ++i) {
        dead.push_back(SeedTables::Name(first + i, DealMaker::Dead(random)));
        // A cheap test on the cards alone, made before the long grading starts. The grade has to
        // confirm it below.
        if (!DeadDealCheck::NoCardCanMove(dead.back().Cards)) {
            std::cerr << "klondike-seeds: " << dead.back().TableId << " is not dead\n";
            return 1;
        }
    }
    for (int i = 1; i <= options.Candidates; ++i) {
        candidates.push_back(SeedTables::Name(first + options.Dead + i, DealMaker::Shuffled(random)));
    }

    // The game's own log stays quiet but for errors.
    platform::Log::SetStderrSink(false);
    platform::Log::AddListener([](const std::string& text, const std::string&, platform::LogType type) {
        if (type == platform::LogType::Error || type == platform::LogType::Exception) std::cerr << text << "\n";
    });
    std::cerr << "grading " << candidates.size() << " candidates and " << dead.size() << " dead deals, budget "
              << options.Budget << " positions, " << options.Playouts << " playouts per draw mode, " << options.Threads
              << " threads\n";
    const GradeOptions grading{options.Budget, options.Playouts, options.Seed, options.Threads};
    // The dead deals are graded with zero playouts; the check after this needs only the solver's
    // verdict on them.
    if (!GradeEntries(candidates, grading, "candidates") ||
        !GradeEntries(dead, {options.Budget, 0, options.Seed, options.Threads}, "dead deals")) {
        return 1;
    }
    for (const auto& entry : dead) {
        // A deal that the budget leaves undecided must not go into RoundFail, so a missing proof
        // ends the run.
        if (!entry.Score.Dead()) {
            std::cerr << "klondike-seeds: the solver does not prove " << entry.TableId << " dead\n";
            return 1;
        }
    }

    // The winnable deals with the lowest numbers, so that deals that stay keep their ids.
    std::vector<SeedEntry> playable;
    int unwinnable = 0;
    // Candidates stand in ascending number order, so the first ones that pass are those with the
    // lowest numbers. The loop runs on after the list is full to count every unwinnable deal for
    // the message.
    for (const auto& entry : candidates) {
        if (!entry.Score.Winnable()) {
            ++unwinnable;
        } else if (playable.size() < needed) {
            playable.push_back(entry);
        }
    }
    std::cerr << unwinnable << " of " << candidates.size()
              << " candidates are not proven winnable in both draw modes and are dropped\n";
    if (playable.size() < needed) {
        std::cerr << "klondike-seeds: " << playable.size() << " winnable deals, " << needed
                  << " needed: deal more candidates\n";
        return 1;
    }
    // The id that MapLoader names as its fallback must belong to a winnable deal that was kept; a
    // dead deal with that id would not satisfy this search.
    if (std::none_of(playable.begin(), playable.end(),
                     [](const SeedEntry& entry) { return entry.TableId == MapLoader::FallbackSeedId; })) {
        std::cerr << "klondike-seeds: the fallback deal " << MapLoader::FallbackSeedId << " is not among the deals\n";
        return 1;
    }
    // Puts the easiest deals first. Stable, so deals that grade alike stay in number order and the
    // split below comes out the same on each run.
    std::stable_sort(playable.begin(), playable.end(),
                     [](const SeedEntry& a, const SeedEntry& b) { return DealGrade::Easier(a.Score, b.Score); });
    const std::vector<SeedEntry> guide(playable.begin(), playable.begin() + GuideCount);
    std::vector<std::vector<SeedEntry>> columns;
    for (std::size_t c = 0; c < ColumnCount; ++c) {
        // The columns are consecutive slices after the guide deals. With 50 per column the first
        // takes indexes 5 to 54 and the last 305 to 354, which uses up exactly the needed deals.
        const auto begin = playable.begin() + static_cast<std::ptrdiff_t>(GuideCount + c * options.PerColumn);
        columns.emplace_back(begin, begin + options.PerColumn);
    }
    // The verdict is kept until the decoding check is done, so a table that decodes wrongly is
    // reported first.
    const bool ordered = PrintColumns(guide, columns);

    SeedTables tables;
    tables.Fill(guide, columns, dead);
    std::vector<SeedEntry> all = playable;
    all.insert(all.end(), dead.begin(), dead.end());
    // Both this check and the order check stand before Write, so a run that fails either leaves
    // the files in the folder untouched.
    if (!DecodesBack(tables, all)) return 1;
    if (!ordered) {
        std::cerr << "klondike-seeds: neighbouring columns are not told apart: grade with more playouts\n";
        return 1;
    }

    std::string error;
    if (!tables.Write(options.Out, error)) {
        std::cerr << "klondike-seeds: " << error << "\n";
        return 1;
    }
    return 0;
}
