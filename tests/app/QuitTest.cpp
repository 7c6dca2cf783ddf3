/*
 * Runs the real program as a child process many times, quitting after a different number of frames
 * each time, and fails on a non-zero exit code, a signal or a sanitizer report in the output. Each
 * test first plays the same start inside its own process through FramesUntil to learn at which
 * frames things happen. Those numbers become the list that QuitAfter spawns, and ExpectCleanExits
 * judges the results. This relies on both starts taking the same frames from equally filled data
 * directories.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/data/InGameSaveData.h"
#include "core/data/PlayerSaveData.h"
#include "core/event/EventBinding.h"
#include "core/event/EventBus.h"
#include "core/event/GameEvent.h"
#include "platform/engine/FileIO.h"
#include "platform/json/JsonRecord.h"
#include "platform/tween/TweenManager.h"
#include "support/GameStart.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Every card on the foundations but the four Kings, face up alone in columns 0 to 3: entering Idle
// starts the auto-complete at once.
void WriteFourKingsFromAWin(const fs::path& dir) {
    // Cards are numbered by rank first, four suits to a rank: suit 0 gets 44, 40 and so on down to
    // 0 on its foundation, and 48 as the King in its column.
    InGameSaveData hand;
    hand.PlayState = EPlayState::Playing;
    hand.SeedId = "torvel9";
    hand.GameId = "b683782665714197b8bd9fbce874268f";
    std::vector<int>* foundations[] = {&hand.F1, &hand.F2, &hand.F3, &hand.F4};
    std::vector<int>* columns[] = {&hand.T1up, &hand.T2up, &hand.T3up, &hand.T4up};
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 12; rank >= 1; --rank) foundations[suit]->push_back((rank - 1) * 4 + suit);
        columns[suit]->push_back(48 + suit);
    }
    PlayerSaveData player;
    player.PlayCount = player.NewGameCount = player.TodayPlayCount = 1;
    player.SeedId = "torvel9";
    ASSERT_TRUE(platform::WriteFileAtomic(dir / "ingame.dat", platform::JsonToText(hand)));
    ASSERT_TRUE(platform::WriteFileAtomic(dir / "player.dat", platform::JsonToText(player)));
}

// The frames the program takes from its start until `done` holds, on a data directory that `prepare`
// fills: counted on the same start in this process.
int FramesUntil(const std::function<void(const fs::path&)>& prepare, const std::function<bool()>& done) {
    GameStart start;
    if (prepare) prepare(start.DataDirectory());
    start.Begin(540, 960);
    return GameStart::StepUntil(done, 2000);
}

struct Exit {
    int frames;
    int status;  // as waitpid gives it
    std::string output;
};

// The real program, headless, quitting after each frame count of `frames`, each on a fresh data
// directory that `prepare` fills; a few at a time.
std::vector<Exit> QuitAfter(const std::vector<int>& frames, const std::function<void(const fs::path&)>& prepare) {
    const fs::path program = fs::path(KLONDIKE_BINARY_DIR) / "klondike";
    // The process id keeps test processes that run at the same time out of each other's folders;
    // the removal clears what an earlier process with the same id may have left.
    const fs::path root = fs::temp_directory_path() / ("klondike-quit-" + std::to_string(::getpid()));
    fs::remove_all(root);
    std::vector<Exit> exits;
    constexpr std::size_t Batch = 4;
    for (std::size_t first = 0; first < frames.size(); first += Batch) {
        std::vector<std::pair<pid_t, std::size_t>> running;
        for (std::size_t i = first; i < std::min(first + Batch, frames.size()); ++i) {
            // The frame count names the folder, so the list must not hold a count twice, or two
            // runs would share data and log.
            const fs::path dir = root / std::to_string(frames[i]);
            fs::create_directories(dir / "data");
            if (prepare) prepare(dir / "data");
            const std::string log = (dir / "output.txt").string();
            const std::vector<std::string> args = {program.string(),          "--headless", "--frames",
                                                   std::to_string(frames[i]), "--data-dir", (dir / "data").string()};
            // These pointers lead into the strings of args, which must stay alive and unchanged
            // until posix_spawn returns. The null entry ends the list.
            std::vector<char*> argv;
            for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            // The order matters: stdout goes to the log first, then stderr becomes a copy of it.
            // The other way round, stderr would get the test's own stdout.
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
            pid_t pid = 0;
            const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
            posix_spawn_file_actions_destroy(&actions);
            // posix_spawn returns the error number itself. The entry gets status -1, which
            // WIFEXITED rejects, so it is reported as a failure, and there is no child to wait
            // for.
            if (spawned != 0) {
                exits.push_back({frames[i], -1, "cannot start " + program.string()});
                continue;
            }
            running.emplace_back(pid, i);
        }
        // The whole batch is reaped before the next one starts, so at most four children run at
        // once. Each log is read after waitpid, when its child has ended.
        for (const auto& [pid, i] : running) {
            int status = -1;
            ::waitpid(pid, &status, 0);
            exits.push_back(
                {frames[i], status, platform::ReadFile(root / std::to_string(frames[i]) / "output.txt").value_or("")});
        }
    }
    fs::remove_all(root);
    return exits;
}

void ExpectCleanExits(const std::vector<Exit>& exits) {
    for (const Exit& exit : exits) {
        SCOPED_TRACE("--frames " + std::to_string(exit.frames));
        const bool clean = WIFEXITED(exit.status) && WEXITSTATUS(exit.status) == 0;
        EXPECT_TRUE(clean) << (WIFSIGNALED(exit.status) ? "signal " + std::to_string(WTERMSIG(exit.status))
                                                        : "status " + std::to_string(WEXITSTATUS(exit.status)))
                           << "\n"
                           << exit.output.substr(exit.output.size() > 4000 ? exit.output.size() - 4000 : 0);
        // Searched even after exit code 0, because a sanitizer can print a report and let the
        // program run on.
        EXPECT_EQ(exit.output.find("Sanitizer"), std::string::npos);
        EXPECT_EQ(exit.output.find("runtime error:"), std::string::npos);
    }
}

// Both ends are included: UpTo(2) gives 0, 1, 2.
std::vector<int> UpTo(int last) {
    std::vector<int> frames;
    for (int frame = 0; frame <= last; ++frame) frames.push_back(frame);
    return frames;
}

}  // namespace

// Whatever is moving when the player quits, the exit is clean.
TEST(QuitTest, QuittingAtAnyFrameOfTheFirstDealExitsCleanly) {
    const int dealt = FramesUntil(nullptr, [] { return GameStart::Settled(); });
    ASSERT_GT(dealt, 0);
    ExpectCleanExits(QuitAfter(UpTo(dealt + 1), nullptr));
}

// Every frame until the Kings have flown to the foundations, then every twentieth until the win is shown.
TEST(QuitTest, QuittingAtAnyFrameOfAnAutoCompleteExitsCleanly) {
    int wins = 0;
    EventBinding<GameEvent> binding([&](GameEvent e) { wins += e.MSG == EGameEvent::Success ? 1 : 0; });
    EventBus<GameEvent>::Register(binding);
    // Goes through three stages: -1 before the flight, 0 while the Kings fly, then the frame at
    // which the flight is over. With flight first seen at frame 10 and last at 40, it ends as 41.
    // A landing frame is never 0, since at least one call has passed by then.
    int landed = -1;
    int frame = 0;
    const int won = FramesUntil(WriteFourKingsFromAWin, [&] {
        const ClassicGame* game = GameStart::Game();
        const bool flying = game && game->Machine().CurrentStateType() == EGameState::Success &&
                            platform::TweenManager::Instance().Count() > 0;
        if (landed < 0 && flying) landed = 0;
        if (landed == 0 && !flying) landed = frame;
        ++frame;
        return wins > 0;
    });
    // The handler writes to the local wins, so it leaves the bus before an assertion can return
    // from the test.
    EventBus<GameEvent>::Deregister(binding);
    ASSERT_GT(landed, 0) << "the Kings fly to the foundations";
    ASSERT_GT(won, landed) << "the auto-complete ends with the win";
    std::vector<int> frames = UpTo(landed + 1);
    // With landed at 41 and won at 100, the counts are 0 to 42, then 61, 81 and 101.
    for (int later = landed + 20; later <= won + 1; later += 20) frames.push_back(later);
    ExpectCleanExits(QuitAfter(frames, WriteFourKingsFromAWin));
}
