/*
 * Runs the App singleton in headless mode and checks what its loop does to components, time, the
 * screen and the output. Probe components on an object named "root" write into variables of the
 * test body, which is still there to be checked after Run has destroyed the scene. Input arrives
 * through SDL's event queue or a raised signal and is taken up by Run or by the fixture's Step.
 * App, Scene, Routines and TweenManager are shared by the whole process, so a test that starts the
 * app also ends it, through Run or Shutdown.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/FileIO.h"
#include "platform/engine/Screen.h"
#include "platform/render/Bitmap.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {

class HeadlessRun : public EngineFixture {};

// Counts into the test's variables: the quit path destroys the component itself.
struct FrameCounter : Component {
    FrameCounter(int& frameCount, bool& quitSeen) : frames(frameCount), quit(quitSeen) {}
    void OnFrame() override { ++frames; }
    void OnQuit() override { quit = true; }
    int& frames;
    bool& quit;
};

}  // namespace

TEST_F(HeadlessRun, RunsTheFramesAsksForThenQuitsAndWritesTheScreenshot) {
    // The process id in the name keeps test processes that run side by side out of each other's
    // directory.
    auto dir = std::filesystem::temp_directory_path() / ("klondike-shot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto png = dir / "out.png";

    AppConfig config;
    config.headless = true;
    config.frames = 5;
    config.width = 320;
    config.height = 200;
    config.screenshot = png.string();
    auto& app = App::Instance();
    std::string error;
    ASSERT_TRUE(app.Start(config, &error)) << error;
    // Nothing in this test draws, so the screenshot consists of this colour alone. Its three
    // channels differ, so a swap of red and blue would show in the pixels below.
    app.SetClearColor({10, 20, 30, 255});
    int frames = 0;
    bool quit = false;
    Scene::Instance().CreateObject("root").AddComponent<FrameCounter>(frames, quit);
    EXPECT_EQ(app.Run(), 0);

    EXPECT_EQ(frames, 5);
    EXPECT_TRUE(quit);
    // Headless time advances by a fixed step and not by the wall clock: five frames of 1/60 s give
    // 0.0833 s however fast the machine ran them.
    EXPECT_NEAR(Time::TimeSinceStart(), 5.0 / 60.0, 1e-6);

    const auto bytes = ReadFile(png);
    ASSERT_TRUE(bytes);
    std::string decodeError;
    const auto image = Bitmap::FromPng(*bytes, &decodeError);
    ASSERT_TRUE(image) << decodeError;
    EXPECT_EQ(image->Width(), 320);
    EXPECT_EQ(image->Height(), 200);
    // Two opposite corners and the centre. (319, 199) is the last valid pixel of a 320 by 200
    // image, so a picture that is cut short or shifted fails here.
    for (auto [x, y] : {std::pair{0, 0}, {319, 199}, {160, 100}}) {
        const Color c = image->PixelAt(x, y);
        EXPECT_EQ(c.r, 10);
        EXPECT_EQ(c.g, 20);
        EXPECT_EQ(c.b, 30);
        EXPECT_EQ(c.a, 255);
    }
    std::filesystem::remove_all(dir);
}

TEST_F(HeadlessRun, RequestedQuitEndsTheLoopEarly) {
    AppConfig config;
    config.headless = true;
    config.frames = 100;
    auto& app = App::Instance();
    ASSERT_TRUE(app.Start(config, nullptr));
    struct Quitter : Component {
        explicit Quitter(int& frameCount) : frames(frameCount) {}
        void OnFrame() override {
            // The count rises before the comparison, so the request falls inside the third frame.
            // That frame finishes and no fourth one starts, although 97 of the 100 are left.
            if (++frames == 3) App::Instance().RequestQuit();
        }
        int& frames;
    };
    int frames = 0;
    Scene::Instance().CreateObject("root").AddComponent<Quitter>(frames);
    app.Run();
    EXPECT_EQ(frames, 3);
}

// SIGTERM and SIGINT wake the loop's wait for events, which a signal alone does not end, so the loop
// quits at once rather than at its next idle frame.
TEST_F(HeadlessRun, AQuitSignalWakesTheWaitingLoop) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        AppConfig config;
        config.headless = true;
        auto& app = App::Instance();
        ASSERT_TRUE(app.Start(config, nullptr));
        // Start may leave events of its own in the queue. One of them would end the wait below at
        // once, and the test would pass without any wake event.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // raise returns only after the handler has run on this thread, so the quit request can be
        // checked on the very next line.
        std::raise(signal);
        EXPECT_TRUE(app.QuitRequested());
        SDL_Event event{};
        // The 10000 ms are only an upper bound: SDL returns 1 as soon as an event is there and 0
        // when the time runs out.
        EXPECT_EQ(SDL_WaitEventTimeout(&event, 10000), 1) << "the wait ends with the wake event";
        // Run also tears the app down, which lets the next signal's pass call Start again.
        EXPECT_EQ(app.Run(), 0);
    }
}

TEST_F(HeadlessRun, WindowEventsBecomePauseResumeAndQuit) {
    struct PauseRecorder : Component {
        explicit PauseRecorder(std::vector<std::string>& lines) : seen(lines) {}
        void OnPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
        void OnQuit() override { seen.push_back("quit"); }
        std::vector<std::string>& seen;
    };
    AppConfig config;
    config.headless = true;
    auto& app = App::Instance();
    ASSERT_TRUE(app.Start(config, nullptr));
    std::vector<std::string> seen;
    Scene::Instance().CreateObject("root").AddComponent<PauseRecorder>(seen);
    // SDL_Event is a union that begins with the type, so filling in the window part leaves the
    // type intact. SDL copies the event into its queue, so the local may go out of scope after the
    // push.
    auto push = [](Uint32 type, Uint8 windowEvent) {
        SDL_Event event{};
        event.type = type;
        event.window.event = windowEvent;
        SDL_PushEvent(&event);
    };
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    // One step for each event, so that the pause has been delivered before the restore is queued.
    Step();
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    Step();
    EXPECT_FALSE(app.QuitRequested());
    push(SDL_QUIT, 0);
    EXPECT_EQ(app.Run(), 0);
    // Comparing the whole list checks the order and also that no hook ran twice.
    EXPECT_EQ(seen, (std::vector<std::string>{"pause", "resume", "quit"}));
}

TEST_F(HeadlessRun, ResizingTheWindowIsRotatingTheScreen) {
    AppConfig config;
    config.headless = true;
    ASSERT_TRUE(App::Instance().Start(config, nullptr));
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // For a size change SDL puts the width in data1 and the height in data2. 960 is more than 540,
    // hence landscape.
    event.window.data1 = 960;
    event.window.data2 = 540;
    SDL_PushEvent(&event);
    Step();
    EXPECT_EQ(Screen::Width(), 960);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Landscape);
    // Run is not called here, so nothing else in the test body would end the app.
    App::Instance().Shutdown();
}

// Quitting while things move: nothing the run made outlives the quit path, so static destruction
// finds nothing left to tear down.
TEST_F(HeadlessRun, TheQuitPathTearsDownInOrderBeforeItReturns) {
    AppConfig config;
    config.headless = true;
    config.frames = 3;
    auto& app = App::Instance();
    ASSERT_TRUE(app.Start(config, nullptr));
    // Installed first, as the program does: the tweens die after every later teardown.
    TweenManager::Install();
    std::vector<std::string> order;
    struct Tracked : Component {
        explicit Tracked(std::vector<std::string>& lines) : order(lines) {}
        void OnQuit() override { order.push_back("quit hook"); }
        ~Tracked() override {
            // The tween count is taken at the moment of destruction. Zero proves that the tweens,
            // whose setters may point into objects, were gone before the object was.
            order.push_back("object destroyed, tweens " + std::to_string(TweenManager::Instance().Count()));
        }
        std::vector<std::string>& order;
    };
    Scene::Instance().CreateObject("root").AddComponent<Tracked>(order);
    app.AddShutdownHook([&] { order.push_back("first added"); });
    const int removed = app.AddShutdownHook([&] { order.push_back("removed"); });
    app.AddShutdownHook(
        [&] { order.push_back("last added, routines " + std::to_string(Routines::Instance().Count())); });
    app.RemoveHook(removed);
    float value = 0;
    bool completed = false;
    // Three frames last 0.05 s, so this tween is still under way when the loop ends and has to be
    // killed rather than completed.
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 10.0f)->OnComplete([&] { completed = true; });
    // The lambda captures nothing, so the coroutine does not depend on the closure object staying
    // alive. It never finishes by itself, which leaves exactly one routine for the quit path to
    // stop.
    auto forever = []() -> Routine {
        for (;;) co_await NextFrame{};
    };
    Routines::Instance().Start(forever());

    EXPECT_EQ(app.Run(), 0);
    // Components hear the quit first, then the hooks run from the last added to the first, and the
    // objects go last. The routine still counts as 1 inside a hook, so routines are stopped only
    // after that hook.
    EXPECT_EQ(order, (std::vector<std::string>{"quit hook", "last added, routines 1", "first added",
                                               "object destroyed, tweens 0"}));
    EXPECT_EQ(Routines::Instance().Count(), 0u);
    EXPECT_EQ(TweenManager::Instance().Count(), 0u);
    EXPECT_FALSE(completed) << "killed tweens run no callbacks";
    EXPECT_EQ(Scene::Instance().Find("root"), nullptr);
}

// The crash trials' trips to the background: every that many frames the components hear the program
// go to the background and come back, before the frame runs.
TEST_F(HeadlessRun, BackgroundEveryFramesPausesAndResumesTheComponents) {
    AppConfig config;
    config.headless = true;
    config.frames = 10;
    config.backgroundEvery = 4;
    auto& app = App::Instance();
    ASSERT_TRUE(app.Start(config, nullptr));
    struct PauseLog : Component {
        explicit PauseLog(std::vector<std::string>& events) : log(events) {}
        void OnFrame() override { log.push_back("frame"); }
        void OnPause(bool paused) override { log.push_back(paused ? "background" : "foreground"); }
        std::vector<std::string>& log;
    };
    std::vector<std::string> events;
    Scene::Instance().CreateObject("root").AddComponent<PauseLog>(events);
    EXPECT_EQ(app.Run(), 0);
    std::vector<std::string> expected;
    for (int frame = 0; frame < 10; ++frame) {
        // Frames count from 0, and frame 0 is left out although 0 % 4 is 0. With 10 frames the
        // trips come before frames 4 and 8, which makes 14 entries: 10 frames and two pairs.
        if (frame > 0 && frame % 4 == 0) expected.insert(expected.end(), {"background", "foreground"});
        expected.push_back("frame");
    }
    EXPECT_EQ(events, expected);
}
