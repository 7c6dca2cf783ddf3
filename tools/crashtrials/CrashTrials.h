#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

// Kills the headless game and the soak with SIGKILL at random moments, each on a data directory of
// its own that lives from trial to trial, and after every kill checks what the files say. The game
// plays with the auto-player and goes to the background and back every few frames, as a phone's does,
// so its hand, settings and statistics are written all through the run and kills land inside those
// writes; every fourth trial, a game trial, kills inside a write of one file named in turn, so the
// short writes are met too. The temporaries a kill leaves count, per file, the kills that did. Every save
// file that exists reads back as its record, none that existed is gone, the saved hand is 52
// distinct cards whose undo list replays, no counter went down, and the next start of the game
// logs no error and leaves none of its temporary files (the Java host replaces its own at its next
// write of that file).
class CrashTrials {
public:
    struct Options {
        int trials = 50;
        unsigned seed = 1;
        std::filesystem::path workDir;
        std::filesystem::path game;  // the klondike program
        std::filesystem::path soak;  // the klondike-soak program
        int gameKillMs = 1200;       // the game is killed within this many milliseconds of its start
        int soakKillMs = 1500;
    };

    explicit CrashTrials(Options options);

    // Prints one line per trial and the summary; the number of failed trials.
    int Run();

private:
    // What one data directory held at its last check: the files there and the counters read.
    struct Seen {
        std::vector<std::string> files;
        std::map<std::string, long long> counters;
    };
    struct Tally {
        int unreadable = 0;
        int lost = 0;
        int corrupt = 0;
        int leftovers = 0;  // temporaries still there after the next start
        int startErrors = 0;
        // Temporaries kills left, before the next start removed them, by the program and the file
        // being written ("game ingame.dat").
        std::map<std::string, int> killedWrites;
    };

    // Starts the program and kills it after `delayMs`, or, with a target file, as soon as a write of
    // that file in `dir` begins (at the latest after `delayMs`); false when it could not be started.
    bool RunAndKill(const std::vector<std::string>& args, int delayMs, const std::filesystem::path& dir,
                    const std::string& target) const;
    // Runs the program to its end; its output (stdout and stderr) and whether it exited 0.
    bool RunToEnd(const std::vector<std::string>& args, std::string& output) const;
    void CheckFiles(const std::filesystem::path& dir, const std::string& program, Seen& seen,
                    std::vector<std::string>& failures, Tally& tally) const;
    void CheckNextStart(const std::filesystem::path& dir, std::vector<std::string>& failures, Tally& tally) const;

    Options _options;
    mutable std::mt19937 _random;
};
