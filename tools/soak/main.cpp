/*
 * Reads the hand count, the save directory and the seed from the command line and turns the number
 * of failed hands into exit status 0 or 1.
 */
#include <CLI/CLI.hpp>

#include "SoakRunner.h"

int main(int argc, char** argv) {
    CLI::App app{"Plays hands of the game with the auto-player and checks what they leave behind"};
    SoakRunner::Options options;
    app.add_option("--hands", options.hands, "Hands to play")->check(CLI::PositiveNumber);
    app.add_option("--data-dir", options.dataDir, "Directory of the save files")->required();
    app.add_option("--seed", options.seed, "Seed of the random source");
    CLI11_PARSE(app, argc, argv);
    SoakRunner runner(options);
    return runner.Run() == 0 ? 0 : 1;
}
