// Command line, then hands over to the engine with the root object in the scene.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "app/AutoPlay.h"
#include "app/GameManager.h"
#include "core/base/BaseMaster.h"
#include "core/crash/CrashReporterHost.h"
#include "core/event/EventBusUtil.h"
#include "platform/crash/CrashReporter.h"
#include "platform/engine/App.h"
#include "platform/engine/Audio.h"
#include "platform/engine/LaunchOptions.h"
#include "platform/engine/Log.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/UrlOpener.h"
#include "platform/engine/WallClock.h"
#include "platform/gui/UIRuntime.h"
#include "platform/instance/DataDirectoryLock.h"
#include "platform/instance/WindowRaiseService.h"
#include "platform/java/JavaVm.h"
#include "platform/notify/DesktopNotifier.h"
#include "platform/tween/TweenManager.h"

namespace {

// Inclusive bounds, tested on width and height separately: 64x8192 passes, 63x960 and 540x8193 do
// not.
constexpr int kSmallestScreen = 64, kLargestScreen = 8192;
// Exit code of a command line that does not parse. A start that fails after parsing returns 1, so
// a script can tell the two apart.
constexpr int kUsageError = 2;

struct ScreenSize {
    int width = 0, height = 0;
};

// "WxH" within the sizes the renderer takes, or why not in `error`.
std::optional<ScreenSize> ParseScreen(const std::string& text, std::string* error) {
    // The zeros are never used as a size: a text that does not fill both numbers is turned down by
    // the count of conversions below.
    int w = 0, h = 0;
    char x = 0, rest = 0;
    // Exactly three conversions must succeed. "540x960" gives 3; "540x" gives 2; "540x960p" gives
    // 4, because the last %c exists only to catch trailing text. %d also takes a sign, so
    // "540x-960" gets through here and is then refused as too small.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) {
        *error = "wants WxH, for example 540x960, not \"" + text + "\"";
        return std::nullopt;
    }
    if (w < kSmallestScreen || h < kSmallestScreen) {
        *error = text + " is too small: the smallest is " + std::to_string(kSmallestScreen) + "x" +
                 std::to_string(kSmallestScreen);
        return std::nullopt;
    }
    if (w > kLargestScreen || h > kLargestScreen) {
        *error = text + " is too large: the largest is " + std::to_string(kLargestScreen) + "x" +
                 std::to_string(kLargestScreen);
        return std::nullopt;
    }
    return ScreenSize{w, h};
}

// Digits only, at most `largest`; CLI11's own range check would print the range of a double.
CLI::Validator WholeNumber(uint64_t largest) {
    // CLI11 takes an empty string from a validator as accepted and any other text as the error
    // message. `largest` must be at least 9, or the unsigned subtraction below would wrap for the
    // larger digits.
    return CLI::Validator(
        [largest](std::string& text) -> std::string {
            uint64_t value = 0;
            bool valid = !text.empty();
            for (char c : text) {
                // Tests the bound before multiplying, so value * 10 + digit can neither pass
                // `largest` nor overflow. With largest 4294967295 and value 429496729, digit 5
                // gives (4294967295 - 5) / 10 = 429496729 and passes; digit 6 gives 429496728 and
                // fails. Once false, `valid` stays false, and the digit tests stand first so that
                // the subtraction only sees 0 to 9.
                valid = valid && c >= '0' && c <= '9' && value <= (largest - (c - '0')) / 10;
                if (valid) value = value * 10 + static_cast<uint64_t>(c - '0');
            }
            return valid ? std::string()
                         : "wants a whole number from 0 to " + std::to_string(largest) + ", not \"" + text + "\"";
        },
        "");
}

// What is wrong with the command line, on one line with the program's name.
int CommandLineError(const CLI::App& cli, const CLI::ParseError& e) {
    std::string message = e.what();
    // A missing value gets a message in the wording of the validators, built from the option's
    // name and its type_name: "--seed: wants a value: --seed N". Other parse errors keep their own
    // text.
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) {
        for (const CLI::Option* option : cli.get_options())
            if (message.starts_with(option->get_name() + ":"))
                message = option->get_name() + ": wants a value: " + option->get_name() + " " + option->get_type_name();
    }
    std::fprintf(stderr, "klondike: %s\nklondike --help lists the options.\n", message.c_str());
    return kUsageError;
}

// One game per data directory: a second one would overwrite the first one's saves. False when a game
// already runs on it, which is asked to raise its window; a lock that cannot be taken at all only
// leaves its reason in `problem`.
bool HoldDataDirectory(platform::DataDirectoryLock& lock, const std::filesystem::path& dataPath, bool headless,
                       std::string& problem) {
    std::string error;
    switch (lock.Acquire(dataPath, &error)) {
    case platform::DataDirectoryLock::Result::Acquired: return true;
    // Counts as success: the game runs without the lock. The reason goes back to the caller
    // because the log file is not open yet at this point.
    case platform::DataDirectoryLock::Result::Failed: problem = error; return true;
    case platform::DataDirectoryLock::Result::Held: break;
    }
    std::fprintf(stderr, "klondike: the game is already running on the data directory %s\n", dataPath.c_str());
    // A headless start asks for no window. Whether or not the raise succeeds, this start gives up;
    // a failure only adds a line to stderr.
    if (!headless && !platform::WindowRaiseService::AskToRaise(platform::notify::DesktopNotifier::SessionBusAddress(),
                                                               dataPath, &error))
        std::fprintf(stderr, "klondike: its window could not be raised: %s\n", error.c_str());
    return false;
}

}  // namespace

// Runs in a fixed order: parse the options, settle and lock the data directory, start the Java
// host, load log and preferences, apply the overrides, start the engine, fill the scene, run,
// save. Each step before the engine start can rely on the ones above it.
int main(int argc, char** argv) {
    CLI::App cli{"Klondike solitaire"};
    platform::AppConfig config;
    std::string dataDir, hostConfig;
    // Optional, so that --seed 0 is a real seed and differs from giving none.
    std::optional<uint32_t> seed;
    bool debug = false;
    cli.set_version_flag("--version", "klondike " + std::string(BaseMaster::AppVersion), "Print the version and quit");
    cli.add_flag("--headless", config.headless, "Run without a window, with exact 1/60 s frames");
    cli.add_option("--frames", config.frames, "Headless: number of frames to run, then quit")
        ->type_name("N")
        ->check(WholeNumber(std::numeric_limits<int>::max()));
    // The function runs inside cli.parse. Its ValidationError is a ParseError, so it ends in the
    // same handler below as the errors of the built-in checks.
    cli.add_option_function<std::string>(
           "--screen",
           [&config](const std::string& text) {
               std::string why;
               const std::optional<ScreenSize> size = ParseScreen(text, &why);
               if (!size) throw CLI::ValidationError("--screen", why);
               config.width = size->width;
               config.height = size->height;
           },
           "Screen size WxH (headless; the window's first size otherwise)")
        ->type_name("WxH");
    cli.add_option("--screenshot", config.screenshot, "Write the last frame as a PNG file")->type_name("FILE");
    cli.add_option("--data-dir", dataDir, "Folder for saves, preferences and the log")->type_name("DIR");
    cli.add_option("--seed", seed, "Seed of the random source")
        ->type_name("N")
        ->check(WholeNumber(std::numeric_limits<uint32_t>::max()));
    std::optional<int64_t> nowMs;
    cli.add_option_function<std::string>(
           "--now",
           [&nowMs](const std::string& text) {
               nowMs = platform::WallClock::ParseIso8601(text);
               if (!nowMs)
                   throw CLI::ValidationError(
                       "--now", "wants an ISO 8601 time, for example 2026-12-26T09:30:00, not \"" + text + "\"");
           },
           "Start the wall clock at this ISO 8601 time")
        ->type_name("TIME");
    cli.add_option("--host-config", hostConfig, "JSON file with the desktop host's answers")->type_name("FILE");
    cli.add_option_function<std::string>(
           "--renderer",
           [&config](const std::string& text) {
               config.renderer = platform::ParseRendererKind(text);
               if (!config.renderer)
                   throw CLI::ValidationError("--renderer", "wants software or accelerated, not \"" + text + "\"");
           },
           "Window renderer: software or accelerated (default: by the machine)")
        ->type_name("software|accelerated");
    cli.add_flag("--debug", debug, "Turn on the debug features");
    cli.add_option("--background-every", config.backgroundEvery,
                   "Headless: go to the background and back every this many frames")
        ->type_name("N")
        ->check(WholeNumber(std::numeric_limits<int>::max()));
    std::optional<float> autoplay;
    cli.add_option("--autoplay", autoplay, "Play hand after hand with the debug auto-player at this speed")
        ->type_name("SPEED")
        ->check(CLI::Range(0.1f, 1000.0f));
    try {
        // --help and --version also leave by exception. CLI::Success derives from ParseError, so
        // it has to be caught first, or asking for help would be reported as a usage error.
        cli.parse(argc, argv);
    } catch (const CLI::Success& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        return CommandLineError(cli, e);
    }
    config.launchImage = platform::Paths::ShippedPath("launch-background.png").string();
    config.launchLogo = platform::Paths::ShippedPath("launch-logo.png").string();
    std::string error;
    auto dataPath =
        platform::Paths::ResolveDataDirectory(dataDir.empty() ? std::nullopt : std::optional(dataDir), &error);
    // Without a data directory there is nowhere to keep saves or the log, so the start ends here
    // with the reason on stderr.
    if (!dataPath) {
        std::fprintf(stderr, "klondike: %s\n", error.c_str());
        return 1;
    }
    platform::Paths::SetDataDirectory(*dataPath);
    // Held until the process ends.
    platform::DataDirectoryLock lock;
    std::string lockProblem;
    // Stands before the Java host, the log file and the preferences, so a start that finds the
    // directory held leaves before opening any of them.
    if (!HoldDataDirectory(lock, *dataPath, config.headless, lockProblem)) return 1;
    // Before the Java virtual machine, which keeps these handlers for the crashes that are not its own.
    platform::crash::CrashReporter::InstallSignalHandlers();
    // The Java host starts while the window opens; the bridge joins it when the root object is created.
    std::error_code pathError;
    // Without --host-config the host answers from the configuration shipped with the game.
    if (hostConfig.empty() && std::filesystem::exists(platform::Paths::ShippedPath("host-config.json"), pathError))
        hostConfig = platform::Paths::ShippedPath("host-config.json").string();
    // Made absolute so that the path means the same whatever the working directory is when the
    // host reads it. The error_code overload does not throw for a file system error; it yields an
    // empty path, as if no configuration were given.
    const auto hostConfigPath =
        hostConfig.empty() ? std::string() : std::filesystem::absolute(hostConfig, pathError).string();
    platform::java::JavaVm::StartAsync(
        {platform::Paths::ShippedPath("klondike-host.jar").string(),
         {"klondike.dataDir=" + dataPath->string(), "klondike.hostConfig=" + hostConfigPath,
          std::string("klondike.headless=") + (config.headless ? "true" : "false")},
         {},
         platform::Paths::ShippedPath("klondike-host.jsa").string()});
    platform::Log::OpenFileSink((*dataPath / "log.txt").string());
    // The first moment the lock problem can reach the log file, which was opened just above.
    if (!lockProblem.empty()) platform::Log::Warning(lockProblem + "; running without a lock on the data directory");
    platform::Preferences::Instance().Load(*dataPath / platform::Preferences::FileName);
    // Seed and clock are set before the engine starts and the scene is filled, so the objects
    // created below already see them.
    if (seed) platform::Random::SetSeed(*seed);
    if (nowMs) platform::WallClock::SetNow(nowMs);
    platform::LaunchOptions::hostConfig = hostConfig;
    platform::UrlOpener::SetHeadless(config.headless);
    platform::Audio::SetHeadless(config.headless);
    BaseMaster::IsDebug = debug;

    auto& app = platform::App::Instance();
    if (!app.Start(config, &error)) {
        std::fprintf(stderr, "klondike: %s\n", error.c_str());
        return 1;
    }
    // A second start on the data directory asks this window to the front before it exits.
    std::optional<platform::WindowRaiseService> raiser;
    if (!config.headless) {
        raiser.emplace(platform::notify::DesktopNotifier::SessionBusAddress(), *dataPath,
                       [] { platform::App::RequestRaise(); });
        // The hook refers to a local of main, so it must not run after main has returned.
        // Resetting an optional that is already empty does nothing.
        app.AddShutdownHook([&raiser] { raiser.reset(); });
    }
    // The tween, UI and event services come before the first component, and the crash reporter
    // host before the game manager, so each is in place when the game's root object is created.
    platform::TweenManager::Install();
    platform::UIRuntime::Install();
    EventBusUtil::Initialize();
    platform::Scene::Instance().CreateObject("CrashReporterHost").AddComponent<CrashReporterHost>();
    platform::Scene::Instance().CreateObject("GameManager").AddComponent<GameManager>();
    if (autoplay) platform::Scene::Instance().CreateObject("AutoPlay").AddComponent<AutoPlay>(*autoplay);
    // Returns when the game ends, with the exit code of the process.
    int code = app.Run();
    // Written while `lock` is still held, since it is released only when main returns: a new start
    // cannot load the preferences before this save is done.
    platform::Preferences::Instance().Save();
    platform::Log::CloseFileSink();
    return code;
}
