#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/FileIO.h"
#include "support/NotificationServer.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Waits for `done`, for at most a minute of a loaded machine.
bool Eventually(const std::function<bool()>& done) {
    for (int i = 0; i < 1200; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return done();
}

// The real program on `dataDir` with `args`, its output in `output`.
class Game {
public:
    Game(const fs::path& dataDir, std::vector<std::string> args, const fs::path& output) {
        args.insert(args.begin(), {(fs::path(KLONDIKE_BINARY_DIR) / "klondike").string(), "--data-dir", dataDir.string()});
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Game() {
        if (pid_ > 0) Stop(SIGKILL);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Its exit status, as waitpid gives it; killed when it is still running after a minute.
    int Wait() {
        int status = -1;
        if (pid_ <= 0) return status;
        if (!Eventually([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; })) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
        }
        pid_ = -1;
        return status;
    }
    int Stop(int signal) {
        ::kill(pid_, signal);
        return Wait();
    }

private:
    pid_t pid_ = -1;
};

bool Contains(const fs::path& file, const std::string& text) {
    return platform::ReadFile(file).value_or("").find(text) != std::string::npos;
}

bool ExitedWith(int status, int code) { return WIFEXITED(status) && WEXITSTATUS(status) == code; }

// The desktop icon clicked twice: the second start finds the first on its data directory, says so,
// asks it to raise its window and exits; once the first has quit, the directory is free again.
TEST(SecondStartTest, ASecondStartOnTheSameDataDirectoryRaisesTheFirstAndExits) {
    NotificationServer bus(false);  // a private session bus, named by the environment the games inherit
    ASSERT_TRUE(bus.Up());
    TempDir dir;
    const fs::path data = dir / "data";
    fs::create_directories(data);
    ASSERT_TRUE(platform::WriteFileAtomic(data / "prefs.json", R"({"Loading.AgreePrivacyCheck": 1})"));

    Game first(data, {}, dir / "first.txt");  // in a window (SDL's dummy video driver)
    ASSERT_TRUE(Eventually([&] { return Contains(data / "log.txt", "GameManager#Awake"); }))
        << platform::ReadFile(dir / "first.txt").value_or("");

    Game headless(data, {"--headless", "--frames", "5"}, dir / "headless.txt");
    EXPECT_TRUE(ExitedWith(headless.Wait(), 1));
    const std::string refused = "klondike: the game is already running on the data directory " + data.string();
    EXPECT_TRUE(Contains(dir / "headless.txt", refused)) << platform::ReadFile(dir / "headless.txt").value_or("");
    EXPECT_FALSE(Contains(data / "log.txt", "The window is raised")) << "a start without a window raises nothing";

    Game windowed(data, {}, dir / "windowed.txt");
    EXPECT_TRUE(ExitedWith(windowed.Wait(), 1));
    EXPECT_TRUE(Contains(dir / "windowed.txt", refused));
    EXPECT_FALSE(Contains(dir / "windowed.txt", "could not be raised"))
        << platform::ReadFile(dir / "windowed.txt").value_or("");
    EXPECT_TRUE(Eventually([&] { return Contains(data / "log.txt", "The window is raised: another start asked for it"); }));
    EXPECT_FALSE(Contains(data / "log.txt", "GameManager#Awake\nGameManager#Awake")) << "no second game ran";

    EXPECT_TRUE(ExitedWith(first.Stop(SIGTERM), 0));
    Game after(data, {"--headless", "--frames", "5"}, dir / "after.txt");
    EXPECT_TRUE(ExitedWith(after.Wait(), 0)) << platform::ReadFile(dir / "after.txt").value_or("");
}

}  // namespace
