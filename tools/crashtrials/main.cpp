/*
 * Turns the command line into options, runs the trials and reports the outcome as an exit status.
 * The program paths get their defaults before parsing, so --game and --soak override them. Bad
 * arguments and --help return from CLI11_PARSE, before any trial starts.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>

#include <filesystem>
#include <system_error>

#include "CrashTrials.h"

namespace {

// The folder of this program, where the build puts klondike and klondike-soak too.
std::filesystem::path OwnFolder() {
    std::error_code ec;
    // If the link can't be read, the path is empty and the defaults become bare relative names.
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Kills the headless game and the soak at random moments and checks the files they leave"};
    CrashTrials::Options options;
    options.game = OwnFolder() / "klondike";
    options.soak = OwnFolder() / "klondike-soak";
    app.add_option("--trials", options.trials, "Kills in all, the game and the soak in turn")
        ->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "Seed of the kill moments and of the runs");
    app.add_option("--work-dir", options.workDir, "Folder for the two data directories (emptied first)")->required();
    app.add_option("--game", options.game, "The klondike program")->check(CLI::ExistingFile);
    app.add_option("--soak", options.soak, "The klondike-soak program")->check(CLI::ExistingFile);
    app.add_option("--game-kill-ms", options.gameKillMs, "Latest kill of the game, in ms after its start")
        ->check(CLI::PositiveNumber);
    app.add_option("--soak-kill-ms", options.soakKillMs, "Latest kill of the soak, in ms after its start")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);
    CrashTrials trials(options);
    // The count is folded to 0 or 1 because an exit status keeps only 8 bits: 256 failures would
    // read as success.
    return trials.Run() == 0 ? 0 : 1;
}
