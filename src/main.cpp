// Command line, then hands over to the engine with the root object in the scene.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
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
#include "platform/java/JavaVm.h"
#include "platform/tween/TweenManager.h"

namespace {

bool ParseScreen(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) return false;
    if (w < 64 || h < 64 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Klondike solitaire"};
    platform::AppConfig config;
    std::string screen, dataDir, now, hostConfig, renderer;
    std::optional<uint32_t> seed;
    bool debug = false;
    cli.add_flag("--headless", config.headless, "Run without a window, with exact 1/60 s frames");
    cli.add_option("--frames", config.frames, "Headless: number of frames to run, then quit")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--screen", screen, "Screen size WxH (headless; the window's first size otherwise)");
    cli.add_option("--screenshot", config.screenshot, "Write the last frame as a PNG file");
    cli.add_option("--data-dir", dataDir, "Folder for saves, preferences and the log");
    cli.add_option("--seed", seed, "Seed of the random source");
    cli.add_option("--now", now, "Start the wall clock at this ISO 8601 time");
    cli.add_option("--host-config", hostConfig, "JSON file with the desktop host's answers");
    cli.add_option("--renderer", renderer, "Window renderer: software or accelerated (default: by the machine)")
        ->check(CLI::IsMember({"software", "accelerated"}));
    cli.add_flag("--debug", debug, "Turn on the debug features");
    cli.add_option("--background-every", config.backgroundEvery,
                   "Headless: go to the background and back every this many frames")
        ->check(CLI::NonNegativeNumber);
    std::optional<float> autoplay;
    cli.add_option("--autoplay", autoplay, "Play hand after hand with the debug auto-player at this speed")
        ->check(CLI::Range(0.1f, 1000.0f));
    CLI11_PARSE(cli, argc, argv);

    if (!screen.empty() && !ParseScreen(screen, config.width, config.height)) {
        std::fprintf(stderr, "klondike: --screen wants WxH, for example 540x960\n");
        return 2;
    }
    std::optional<int64_t> nowMs;
    if (!now.empty() && !(nowMs = platform::WallClock::ParseIso8601(now))) {
        std::fprintf(stderr, "klondike: --now wants an ISO 8601 time, for example 2026-12-26T09:30:00\n");
        return 2;
    }
    if (!renderer.empty()) config.renderer = platform::ParseRendererKind(renderer);
    config.launchImage = platform::Paths::ShippedPath("launch-background.png").string();
    config.launchLogo = platform::Paths::ShippedPath("launch-logo.png").string();
    std::string error;
    auto dataPath =
        platform::Paths::ResolveDataDirectory(dataDir.empty() ? std::nullopt : std::optional(dataDir), &error);
    if (!dataPath) {
        std::fprintf(stderr, "klondike: %s\n", error.c_str());
        return 1;
    }
    platform::Paths::SetDataDirectory(*dataPath);
    // Before the Java virtual machine, which keeps these handlers for the crashes that are not its own.
    platform::crash::CrashReporter::InstallSignalHandlers();
    // The Java host starts while the window opens; the bridge joins it when the root object is created.
    std::error_code pathError;
    // Without --host-config the host answers from the configuration shipped with the game.
    if (hostConfig.empty() && std::filesystem::exists(platform::Paths::ShippedPath("host-config.json"), pathError))
        hostConfig = platform::Paths::ShippedPath("host-config.json").string();
    const auto hostConfigPath =
        hostConfig.empty() ? std::string() : std::filesystem::absolute(hostConfig, pathError).string();
    platform::java::JavaVm::StartAsync(
        {platform::Paths::ShippedPath("klondike-host.jar").string(),
         {"klondike.dataDir=" + dataPath->string(), "klondike.hostConfig=" + hostConfigPath,
          std::string("klondike.headless=") + (config.headless ? "true" : "false")},
         {},
         platform::Paths::ShippedPath("klondike-host.jsa").string()});
    platform::Log::OpenFileSink((*dataPath / "log.txt").string());
    platform::Preferences::Instance().Load(*dataPath / platform::Preferences::FileName);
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
    platform::TweenManager::Install();
    platform::UIRuntime::Install();
    EventBusUtil::Initialize();
    platform::Scene::Instance().CreateObject("CrashReporterHost").AddComponent<CrashReporterHost>();
    platform::Scene::Instance().CreateObject("GameManager").AddComponent<GameManager>();
    if (autoplay) platform::Scene::Instance().CreateObject("AutoPlay").AddComponent<AutoPlay>(*autoplay);
    int code = app.Run();
    platform::Preferences::Instance().Save();
    platform::Log::CloseFileSink();
    return code;
}
