/*
 * Starts the game and the soak program in turn, kills each with SIGKILL in the middle of its work
 * and then checks what the kill left on disk. Each program keeps one data folder for the whole
 * run, so damage and progress carry over from trial to trial, and a Seen per folder remembers the
 * file names and counters to compare with. Run picks the moment of the kill, RunAndKill carries it
 * out, CheckFiles reads the folder and CheckNextStart lets the game open it again. CheckFiles has
 * to come before CheckNextStart, because that start removes the game's temporaries, which are the
 * evidence that a kill fell inside a write.
 */
#include "CrashTrials.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <system_error>
#include <thread>

#include "core/data/GlobalSaveData.h"
#include "core/data/InGameSaveData.h"
#include "core/data/JourneyData.h"
#include "core/data/PlayerSaveData.h"
#include "core/data/SaveInfoSaveData.h"
#include "core/data/SaveManager.h"
#include "core/data/TorvelSeedTriggerData.h"
#include "core/session/SessionRecord.h"
#include "game/control/DataChecker.h"
#include "platform/engine/FileIO.h"
#include "platform/engine/Preferences.h"
#include "platform/json/JsonRecord.h"

// Declared outside the unnamed namespace, since inside it the name would mean a different variable
// from the C library's.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// Starts `args` with its output going to `output` (nothing: thrown away); the child, or -1.
pid_t Spawn(const std::vector<std::string>& args, const fs::path& output) {
    // These pointers borrow the strings of `args`, which therefore have to live until posix_spawn
    // returns. The list must end in a null pointer.
    std::vector<char*> argv;
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string target = output.empty() ? std::string("/dev/null") : output.string();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The actions run in the order they were added: stdout has to point at the target before
    // stderr is made a copy of it.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    // posix_spawn does not search PATH, so argv[0] must be a usable path. It returns an error
    // number rather than setting errno, and zero means success.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

constexpr std::string_view kTemporaryMark = ".tmp";
// The game's play in a trial: the auto-player's speed, and the frames between trips to the background.
constexpr const char* kAutoPlaySpeed = "20";
constexpr const char* kBackgroundEvery = "30";
// Every other game trial waits for a write of one of these files, in turn, and kills inside it: the
// short writes (the preferences', a hand's end) are seldom met by a kill at a random moment.
constexpr const char* kTargets[] = {"ingame.dat", "player.dat", "global.dat", "seed.dat", "journey.dat", "prefs.json"};
constexpr int kTargetWaitMs = 5000;  // then it is killed anyway

// The game's temporaries, "<file>.tmp.<pid>.<n>", which its next start removes.
bool IsGameTemporary(const std::string& name) { return name.find(".tmp.") != std::string::npos; }
// Those and the Java host's, "<file>.tmp", which its next write of that file replaces.
bool IsTemporary(const std::string& name) { return IsGameTemporary(name) || name.ends_with(kTemporaryMark); }

// The names in `dir`, sorted because CheckFiles looks them up by binary search. A folder that
// cannot be read gives an empty or shortened list instead of an exception.
std::vector<std::string> FileNames(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The record parsed from the file, or nothing with the reason in `error`, whether the reading or
// the parsing failed.
template <class T>
std::optional<T> ReadRecord(const fs::path& path, std::string& error) {
    const auto text = platform::ReadFile(path);
    T record{};
    if (!text) {
        error = "cannot read";
        return std::nullopt;
    }
    if (!platform::JsonFromText(*text, record, &error)) return std::nullopt;
    return record;
}

// Waits, at most `ms`, until the watched folder gets a temporary of `file` (a write of it has begun).
void WaitForTemporary(int watch, const std::string& file, int ms) {
    const std::string prefix = file + std::string(kTemporaryMark);
    // A fixed deadline, so that events for other files use up the wait instead of restarting it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // The kernel writes inotify_event structures into this buffer and they are read in place,
    // hence the alignment.
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{watch, POLLIN, 0};
        // Ends the wait on a timeout and on a poll error alike; the caller kills the program
        // either way.
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return;
        const ssize_t got = ::read(watch, buffer, sizeof buffer);
        // One read can return several events. A failed read gives -1, which skips this loop and
        // goes back to poll.
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && std::string_view(event->name).starts_with(prefix)) return;
            // Events vary in length: `len` counts the name's bytes with their padding, and is 0
            // when there is no name.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

}  // namespace

// The seed is read from _options because `options` has already been moved from, so _options must
// be declared before _random in the class. The same seed repeats the same delays and program
// seeds.
CrashTrials::CrashTrials(Options options) : _options(std::move(options)), _random(_options.seed) {}

// Without a target, `delayMs` is the time until the kill; with one, it is the longest wait for a
// write of that file to begin. If inotify is unavailable, a targeted run falls back to sleeping
// the full time. The result says only that the program started: one that ended by itself before
// the kill still counts as true.
bool CrashTrials::RunAndKill(const std::vector<std::string>& args, int delayMs, const fs::path& dir,
                             const std::string& target) const {
    // Watched from before the start, so that no write is missed.
    const int watch = target.empty() ? -1 : ::inotify_init1(IN_CLOEXEC);
    if (watch >= 0) ::inotify_add_watch(watch, dir.c_str(), IN_CREATE);
    const pid_t pid = Spawn(args, {});
    if (pid >= 0) {
        if (watch >= 0)
            WaitForTemporary(watch, target, delayMs);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(pid, SIGKILL);
        // Reaping the child makes sure it is gone before the files are examined. Until this call
        // its pid cannot be reused, so the kill above cannot hit another process.
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    if (watch >= 0) ::close(watch);
    return pid >= 0;
}

bool CrashTrials::RunToEnd(const std::vector<std::string>& args, std::string& output) const {
    // The log lies beside the two data folders, not in one of them, so CheckFiles does not take it
    // for a program's file. Each start overwrites it.
    const fs::path log = _options.workDir / "next-start.txt";
    const pid_t pid = Spawn(args, log);
    if (pid < 0) {
        output = "cannot start " + args.front();
        return false;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    output = platform::ReadFile(log).value_or("");
    // A program ended by a signal has no exit status, so it counts as failed whatever it printed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Adds a line to `failures` for each problem found, then makes the folder's present state the new
// `seen`. On the first call for a folder `seen` is empty, so nothing can be lost or have gone down
// yet.
void CrashTrials::CheckFiles(const fs::path& dir, const std::string& program, Seen& seen,
                             std::vector<std::string>& failures, Tally& tally) const {
    // Holds just the counters that could be read this time; one that is absent is not compared
    // below.
    std::map<std::string, long long> counters;
    const auto unreadable = [&](const std::string& name, const std::string& error) {
        failures.push_back("unreadable " + name + ": " + error);
        ++tally.unreadable;
    };
    // The pointer argument only tells the compiler which T to read, so callers pass a typed null.
    // A file that does not exist is no failure here, as an early kill may come before its first
    // write; if it existed earlier, the comparison with seen.files reports it.
    const auto readSave = [&]<class T>(const char* key, T*) -> std::optional<T> {
        const std::string name = std::string(key) + ".dat";
        if (!fs::exists(dir / name)) return std::nullopt;
        std::string error;
        auto record = ReadRecord<T>(dir / name, error);
        if (!record) unreadable(name, error);
        return record;
    };

    readSave(SaveManager::SaveKeyInfo, static_cast<SaveInfoSaveData*>(nullptr));
    readSave(SaveManager::SaveKeyGlobal, static_cast<GlobalSaveData*>(nullptr));
    readSave(SaveManager::SaveKeySeed, static_cast<TorvelSeedTriggerData*>(nullptr));
    readSave(SaveManager::SaveKeyJourney, static_cast<Modules::Journey::Config::Data::JourneyData*>(nullptr));
    if (auto hand = readSave(SaveManager::SaveKeyInGame, static_cast<InGameSaveData*>(nullptr))) {
        if (!hand->HasFullDeck()) {
            failures.push_back("the saved hand is not 52 distinct cards");
            ++tally.corrupt;
        } else if (!DataChecker::UndoListReplays(*hand)) {
            failures.push_back("the saved undo list does not replay");
            ++tally.corrupt;
        }
    }
    if (auto player = readSave(SaveManager::SaveKeyPlayer, static_cast<PlayerSaveData*>(nullptr))) {
        player->Check();
        counters["PlayCount"] = player->PlayCount;
        counters["NewGameCount"] = player->NewGameCount;
        counters["WinGameCount"] = player->WinGameCount;
        counters["PlayerClickCount"] = player->PlayerClickCount;
        counters["Draw1.GameCount"] = player->Draw1->GameCount;
        counters["Draw1.WinCount"] = player->Draw1->WinCount;
        counters["Draw3.GameCount"] = player->Draw3->GameCount;
        counters["Draw3.WinCount"] = player->Draw3->WinCount;
    }
    if (fs::exists(dir / platform::Preferences::FileName)) {
        const auto text = platform::ReadFile(dir / platform::Preferences::FileName).value_or("");
        // With exceptions turned off, text that does not parse gives a discarded value, which is
        // not an object and so is reported as unreadable.
        const platform::Json prefs = platform::Json::parse(text, nullptr, false);
        if (!prefs.is_object()) {
            unreadable(platform::Preferences::FileName, "not a JSON object");
        } else if (const auto session = prefs.find(SessionRecord::PrefsKey); session != prefs.end()) {
            // The session record is JSON text stored inside a JSON string, so it needs a second
            // parse. A value that is not a string becomes null and is reported just below.
            const platform::Json record =
                session->is_string() ? platform::Json::parse(session->get<std::string>(), nullptr, false) : nullptr;
            const auto days = record.is_object() ? record.find("living_day_count") : record.end();
            if (!record.is_object()) {
                unreadable(std::string(platform::Preferences::FileName) + " session record", "not a JSON object");
            } else if (days != record.end() && days->is_number_integer()) {
                counters["living_day_count"] = days->get<long long>();
            }
        }
    }

    const std::vector<std::string> files = FileNames(dir);
    for (const auto& name : seen.files) {
        if (IsTemporary(name) || name == "log.txt") continue;
        if (!std::binary_search(files.begin(), files.end(), name)) {
            failures.push_back("lost " + name);
            ++tally.lost;
        }
    }
    // Counters may stay equal or grow: with 12 before, 12 passes and 11 fails.
    for (const auto& [name, before] : seen.counters) {
        const auto now = counters.find(name);
        if (now != counters.end() && now->second < before) {
            failures.push_back(name + " went down from " + std::to_string(before) + " to " +
                               std::to_string(now->second));
            ++tally.corrupt;
        }
    }
    // A temporary still present shows that the kill fell inside a write. For the game,
    // "ingame.dat.tmp.4711.2" is cut at the mark and counted under "game ingame.dat".
    for (const auto& name : files)
        if (IsTemporary(name)) ++tally.killedWrites[program + ' ' + name.substr(0, name.find(kTemporaryMark))];
    // The file list is replaced, so a lost file is reported once and not again in every later
    // trial.
    seen.files = files;
    // Counters are merged instead: one that could not be read now keeps its old value for the next
    // comparison.
    for (const auto& [name, value] : counters) seen.counters[name] = value;
}

// Starts the game on the folder even when the soak program was the one killed, so the game has to
// cope with the files of both.
void CrashTrials::CheckNextStart(const fs::path& dir, std::vector<std::string>& failures, Tally& tally) const {
    std::string output;
    // Long enough for the whole start, the notification schedule's load (and clean-up) among it.
    const bool clean = RunToEnd({_options.game.string(), "--headless", "--frames", "300", "--data-dir", dir.string(),
                                 "--seed", std::to_string(_random())},
                                output);
    std::istringstream lines(output);
    std::string firstError;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("[Error]", 0) == 0 || line.rfind("[Exception]", 0) == 0) {
            if (firstError.empty()) firstError = line;
        }
    }
    // An exit status of 0 is not enough, as an error line in the log also fails the trial. After a
    // failed exit the last 400 characters of the output are quoted, so 1000 characters are shown
    // from position 600.
    if (!clean || !firstError.empty()) {
        failures.push_back(
            "the next start " +
            (clean ? std::string("logged ") + firstError
                   : std::string("failed: ") + output.substr(output.size() > 400 ? output.size() - 400 : 0)));
        ++tally.startErrors;
    }
    const auto files = FileNames(dir);
    for (const auto& name : files) {
        if (!IsGameTemporary(name)) continue;
        failures.push_back("the next start left the temporary " + name);
        ++tally.leftovers;
    }
    for (const auto& name : files) {
        if (name.find(".broken") != std::string::npos) {
            failures.push_back("a file was kept aside as broken: " + name);
            ++tally.unreadable;
        }
    }
}

// Returns the number of failed trials, so 0 means that all passed. The work folder is emptied
// first, so no counters or files of an earlier run enter the comparisons.
int CrashTrials::Run() {
    std::error_code ec;
    fs::remove_all(_options.workDir, ec);
    const fs::path gameDir = _options.workDir / "game";
    const fs::path soakDir = _options.workDir / "soak";
    fs::create_directories(gameDir);
    fs::create_directories(soakDir);
    Seen seenGame, seenSoak;
    Tally tally;
    int failed = 0;
    const auto began = std::chrono::steady_clock::now();
    for (int trial = 1; trial <= _options.trials; ++trial) {
        // Odd trials run the game and even ones the soak program.
        const bool game = trial % 2 == 1;
        const fs::path& dir = game ? gameDir : soakDir;
        const int maxMs = game ? _options.gameKillMs : _options.soakKillMs;
        const int delayMs = std::uniform_int_distribution<int>(0, maxMs)(_random);
        const std::string seed = std::to_string(_random());
        // Trials 3, 7, 11 and so on are targeted: trial 3 takes index 0, ingame.dat, trial 23
        // takes index 5, prefs.json, and trial 27 starts again at 0.
        const std::string target = game && trial % 4 == 3 ? kTargets[(trial / 4) % std::size(kTargets)] : "";
        std::vector<std::string> failures;
        const bool started =
            game
                ? RunAndKill({_options.game.string(), "--headless", "--autoplay", kAutoPlaySpeed, "--background-every",
                              kBackgroundEvery, "--data-dir", dir.string(), "--seed", seed},
                             target.empty() ? delayMs : kTargetWaitMs, dir, target)
                : RunAndKill({_options.soak.string(), "--hands", "1000000", "--data-dir", dir.string(), "--seed", seed},
                             delayMs, dir, target);
        if (!started) {
            failures.push_back("cannot start the " + std::string(game ? "game" : "soak"));
        } else {
            Seen& seen = game ? seenGame : seenSoak;
            const std::string program = game ? "game" : "soak";
            CheckFiles(dir, program, seen, failures, tally);
            CheckNextStart(dir, failures, tally);
            // The next start counts too: the next trial compares with what it left.
            std::vector<std::string> ignored;
            Tally untallied;
            CheckFiles(dir, program, seen, ignored, untallied);
        }
        std::cout << "trial " << trial << ' ' << (game ? "game" : "soak") << " killed "
                  << (target.empty() ? "at " + std::to_string(delayMs) + " ms" : "as a write of " + target + " began");
        for (const auto& failure : failures) std::cout << " FAIL: " << failure;
        std::cout << '\n';
        // A trial counts once however many failures it has, while the tally counts every one, so
        // the two totals can differ.
        failed += failures.empty() ? 0 : 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << _options.trials - failed << " passed, " << failed << " failed: " << tally.unreadable << " unreadable, "
              << tally.lost << " lost, " << tally.corrupt << " corrupt, " << tally.leftovers
              << " temporaries left after the next start, " << tally.startErrors << " next starts with errors; kills inside a write:";
    for (const auto& [name, count] : tally.killedWrites) std::cout << ' ' << name << ' ' << count << ',';
    if (tally.killedWrites.empty()) std::cout << " none";
    std::cout << "; " << seconds << " s" << std::endl;
    return failed;
}
