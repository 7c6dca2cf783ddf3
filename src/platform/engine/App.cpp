#include "platform/engine/App.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/engine/ExceptionBoundary.h"
#include "platform/engine/FileIO.h"
#include "platform/engine/FramePacer.h"
#include "platform/engine/Input.h"
#include "platform/engine/LibraryLog.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/render/Bitmap.h"

namespace platform {
namespace {

std::atomic<bool> g_signalled{false};
std::atomic<uint32_t> g_wakeEvent{0};  // 0 until SDL's events are up
std::atomic<bool> g_raiseRequested{false};
// The write end of the pipe that carries SIGINT and SIGTERM out of the handler; -1 until it exists.
std::atomic<int> g_signalPipe{-1};

void OnSignal(int) {
    g_signalled = true;
    if (const int pipe = g_signalPipe.load(); pipe >= 0) {
        const int saved = errno;
        const char byte = 1;
        [[maybe_unused]] const auto written = write(pipe, &byte, 1);
        errno = saved;
    }
}

// A signal does not cut the loop's wait for events short (SDL waits again when it is interrupted), so
// a quit signal would wait for the next idle frame. A handler may do no more than write to a pipe: a
// thread of its own reads it and wakes the loop. It lives as long as the process, blocked on the pipe.
void StartSignalWaker() {
    static std::once_flag started;
    std::call_once(started, [] {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return;
        fcntl(fds[1], F_SETFL, O_NONBLOCK);  // a handler never blocks on a full pipe
        std::thread([readEnd = fds[0]] {
            char byte = 0;
            for (;;) {
                const auto got = read(readEnd, &byte, 1);
                if (got > 0) {
                    App::Wake();
                } else if (got < 0 && errno != EINTR) {
                    return;
                }
            }
        }).detach();
        g_signalPipe = fds[1];
    });
}

constexpr float kHeadlessDelta = 1.0f / 60.0f;
constexpr double kNoWake = std::numeric_limits<double>::infinity();

double CountsToSeconds(uint64_t counts) {
    return static_cast<double>(counts) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// A window taller or wider than the screen's usable area would be cut off: it opens scaled down to
// fit, keeping its shape, and the game lays out for whatever size it gets.
void FitToDisplay(int& width, int& height) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    const double scale = std::min({1.0, static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height});
    if (scale >= 1.0) return;
    width = std::max(1, static_cast<int>(width * scale));
    height = std::max(1, static_cast<int>(height * scale));
}

}  // namespace

App& App::Instance() {
    static App app;
    return app;
}

bool App::Start(const AppConfig& config, std::string* error) {
    config_ = config;
    quitRequested_ = false;
    g_signalled = false;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    Screen::SetSize(config.width, config.height);
    if (config.headless) {
        // Events only: the window's events are then the same code path headless, for tests.
        if (SDL_Init(SDL_INIT_EVENTS) != 0) {
            if (error) *error = SDL_GetError();
            return false;
        }
        renderer_ = Renderer::Headless(config.width, config.height, error);
        if (!renderer_) return false;
    } else {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // SDL tries a Wayland display when there is no X display, and the missing display is told below.
        LibraryLog::TakeDisplayLibraryErrors();
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            if (error) *error = std::string("cannot open a window (") + SDL_GetError() + "); use --headless";
            return false;
        }
        // Without a display SDL falls back to drivers that show nothing; a window nobody sees is an error.
        std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            if (error) *error = "no display to open a window on; use --headless";
            SDL_Quit();
            return false;
        }
        int width = config.width, height = config.height;
        FitToDisplay(width, height);
        window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
        if (!window_) {
            if (error) *error = std::string("cannot open a window (") + SDL_GetError() + "); use --headless";
            SDL_Quit();
            return false;
        }
        const RendererKind kind = config.renderer.value_or(ChooseRendererKind(ProbeGraphics(window_)));
        renderer_ = Renderer::ForWindow(window_, kind, error);
        if (!renderer_) return false;
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        Screen::SetSize(w, h);
        // Shown once the launch picture is ready, which then fills it at once.
        if (!config.launchImage.empty()) LoadLaunchImage();
        SDL_ShowWindow(window_);
        if (launchImage_) {
            renderer_->Clear(clearColor_);
            DrawLaunchImage();
            renderer_->Present();
        }
    }
    if (g_wakeEvent == 0) {
        const uint32_t type = SDL_RegisterEvents(1);
        if (type != static_cast<uint32_t>(-1)) g_wakeEvent = type;
    }
    StartSignalWaker();
    started_ = true;
    return true;
}

namespace {

// The PNG at `path` decoded at most at the size `fit` gives for its own; nothing, logged, when it
// cannot be read. `size` gets its own size.
std::shared_ptr<Bitmap> LoadLaunchPicture(const std::string& path, Vec2& size, const std::function<Vec2(Vec2)>& fit) {
    const std::optional<std::string> bytes = ReadFile(path);
    int width = 0, height = 0;
    std::string error = bytes ? "not a PNG file" : "it cannot be read";
    std::shared_ptr<Bitmap> picture;
    if (bytes && Bitmap::PngSize(*bytes, &width, &height)) {
        size = {static_cast<float>(width), static_cast<float>(height)};
        const Vec2 fitted = fit(size);
        picture = Bitmap::FromPng(*bytes, static_cast<int>(std::ceil(fitted.x)), static_cast<int>(std::ceil(fitted.y)),
                                  &error);
    }
    if (!picture) Log::Warning("The launch picture " + path + " is not shown: " + error);
    return picture;
}

}  // namespace

void App::LoadLaunchImage() {
    const Vec2 out{static_cast<float>(renderer_->Width()), static_cast<float>(renderer_->Height())};
    launchImage_ = LoadLaunchPicture(config_.launchImage, launchImageSize_, [&](Vec2) { return out; });
    if (!launchImage_ || config_.launchLogo.empty()) return;
    launchLogo_ =
        LoadLaunchPicture(config_.launchLogo, launchLogoSize_, [&](Vec2 size) { return size * LaunchLogoScale(); });
}

// The logo keeps the size it has beside the background's short side, against the window's.
float App::LaunchLogoScale() const {
    return static_cast<float>(std::min(renderer_->Width(), renderer_->Height())) /
           std::min(launchImageSize_.x, launchImageSize_.y);
}

// The background stretched over the window, the logo centred on it.
void App::DrawLaunchImage() {
    const float w = static_cast<float>(renderer_->Width()), h = static_cast<float>(renderer_->Height());
    const Color white{255, 255, 255, 255};
    renderer_->DrawBitmap(launchImage_, Quad{{{0, 0}, {w, 0}, {w, h}, {0, h}}}, white);
    if (!launchLogo_) return;
    const Vec2 logo = launchLogoSize_ * LaunchLogoScale();
    const float x0 = (w - logo.x) / 2, y0 = (h - logo.y) / 2, x1 = x0 + logo.x, y1 = y0 + logo.y;
    renderer_->DrawBitmap(launchLogo_, Quad{{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}}, white);
}

void App::Wake() {
    const uint32_t type = g_wakeEvent;
    if (type == 0) return;
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

void App::RequestRaise() {
    g_raiseRequested = true;
    Wake();
}

bool App::QuitRequested() const { return quitRequested_ || g_signalled; }

int App::Run() {
    int frame = 0;
    uint64_t last = SDL_GetPerformanceCounter();
    double waited = 0;  // seconds of the time since `last` spent asleep with nothing to draw
    while (!QuitRequested()) {
        if (config_.headless) {
            if (config_.frames >= 0 && frame >= config_.frames) break;
            bool lastFrame = config_.frames >= 0 && frame + 1 == config_.frames;
            if (config_.backgroundEvery > 0 && frame > 0 && frame % config_.backgroundEvery == 0) {
                Pause(true);
                Pause(false);
            }
            Frame(kHeadlessDelta);
            if (lastFrame && !config_.screenshot.empty()) Render(true);
        } else {
            const uint64_t now = SDL_GetPerformanceCounter();
            const float delta = FramePacer::Delta(CountsToSeconds(now - last), waited);
            last = now;
            const int drawnBefore = renderedFrames_;
            Frame(delta);
            // Routines that go frame by frame (the start-up's loading) keep the loop going; one that
            // waits on time, or a notification falling due, wakes it when it is due.
            auto& routines = Routines::Instance();
            using Kind = FramePacer::Frame;
            const Kind kind = renderedFrames_ != drawnBefore ? Kind::Drew : routines.Busy() ? Kind::Worked : Kind::Idle;
            const double dueIn =
                std::min(routines.NextDue().value_or(FramePacer::kIdleInterval), std::exchange(wakeWithin_, kNoWake));
            const double wait = FramePacer::Wait(kind, CountsToSeconds(SDL_GetPerformanceCounter() - now),
                                                 Time::TargetFrameRate(), dueIn);
            waited = 0;
            if (kind != Kind::Idle) {
                SDL_Delay(static_cast<uint32_t>(wait * 1000.0));
            } else {
                const uint64_t asleep = SDL_GetPerformanceCounter();
                // Peeks only: the next frame takes the event from the queue.
                // Rounded up, so that the frame after a timed wait finds it due.
                const bool woken = SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(wait * 1000.0))) == 1;
                waited = CountsToSeconds(SDL_GetPerformanceCounter() - asleep);
                // The frame that accounts for the sleep leaves the events to the one after it, so a
                // tween that a tap starts does not begin with the whole sleep already behind it.
                holdEvents_ = woken && waited > 1.0 / Time::TargetFrameRate();
            }
        }
        ++frame;
    }
    if (config_.headless && !config_.screenshot.empty() && config_.frames == 0) Render(true);
    Shutdown();
    return 0;
}

void App::Frame(float delta) {
    Time::BeginFrame(delta);
    // (1) platform events, then pointer dispatch (the UI hooks in here).
    PumpEvents();
    Input::BeginFrame();
    RunHooks(FrameStep::Events);
    // (2) main-thread queue.
    RunHooks(FrameStep::MainThreadQueue);
    // (3) fixed steps.
    fixedAccumulator_ += delta;
    while (fixedAccumulator_ >= Time::FixedDeltaTime()) {
        fixedAccumulator_ -= Time::FixedDeltaTime();
        Scene::Instance().RunFixedStep();
    }
    RunHooks(FrameStep::FixedSteps);
    // (4) components, in the order they were added.
    Scene::Instance().RunFrame();
    RunHooks(FrameStep::Components);
    // (5) routines.
    Routines::Instance().Step();
    RunHooks(FrameStep::Routines);
    // (6) tweens, then UI transitions and tweens (all hooks: the tween engine runs at the front).
    RunHooks(FrameStep::Tweens);
    // (7) deferred disposal.
    Scene::Instance().ProcessDisposal();
    RunHooks(FrameStep::Disposal);
    // (8) render; headless frames are drawn only for a screenshot.
    if (!config_.headless) {
        // The check runs every frame so that it keeps track of what was last drawn.
        const bool changed = !redrawCheck_ || redrawCheck_();
        if (changed || redrawForced_) {
            Render(false, std::exchange(redrawForced_, false));
        }
    }
}

void App::Render(bool screenshot, bool whole) {
    if (!renderer_) return;
    renderer_->Resize(Screen::Width(), Screen::Height());
    std::optional<PixelRect> region;
    if (renderer_->KeepsFrame() && takeDamage_) {
        // Measured on every frame, whole ones too, so that the next damage starts from what is shown.
        renderer_->BeginMeasure();
        RunDrawHooks();
        const bool sure = renderer_->EndMeasure();
        const PixelRect damage = takeDamage_();
        if (sure && !whole && !screenshot) {
            if (damage.Empty()) return;
            region = damage;
        }
    }
    // The launch picture lies under whole frames until the first one that draws over it.
    if (launchImage_) region.reset();
    renderer_->SetFrameRegion(region);
    renderer_->Clear(clearColor_);
    if (launchImage_) DrawLaunchImage();
    const uint64_t drawsBefore = renderer_->DrawCount();
    RunDrawHooks();
    RunHooks(FrameStep::Render);
    if (renderer_->DrawCount() != drawsBefore) {
        launchImage_.reset();
        launchLogo_.reset();
    }
    if (screenshot) {
        std::string error;
        if (!renderer_->SavePng(config_.screenshot, &error)) Log::Error("Screenshot failed: " + error);
    }
    renderer_->Present();
    renderer_->SetFrameRegion(std::nullopt);
    ++renderedFrames_;
}

void App::RunDrawHooks() {
    auto hooks = drawHooks_;
    for (auto& [token, hook] : hooks) ExceptionBoundary::Guard("draw", [&] { hook(*renderer_); });
}

void App::PumpEvents() {
    if (!started_) return;
    if (holdEvents_) {
        holdEvents_ = false;
        return;
    }
    if (g_raiseRequested.exchange(false) && window_) {
        if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
        SDL_RaiseWindow(window_);
        Log::Info("The window is raised: another start asked for it");
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: quitRequested_ = true; break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                Screen::SetSize(event.window.data1, event.window.data2);
                redrawForced_ = true;
                break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN: redrawForced_ = true; break;
            case SDL_WINDOWEVENT_MINIMIZED: Pause(true); break;
            case SDL_WINDOWEVENT_RESTORED:
                Pause(false);
                redrawForced_ = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST: Input::Cancel(); break;
            default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::Push(
                    {PointerPhase::Down, static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::Push({PointerPhase::Up, static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK)
                Input::Push(
                    {PointerPhase::Move, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            break;
        case SDL_MOUSEWHEEL: {
            const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::PushWheel({static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY),
                              sign * event.wheel.preciseY});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                                 : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                              : PointerPhase::Move;
            Input::Push({phase, event.tfinger.x * Screen::Width(), event.tfinger.y * Screen::Height()});
            break;
        }
        case SDL_TEXTINPUT: Input::PushKey({event.text.text}); break;
        case SDL_KEYDOWN: {
            EditKey key = EditKey::None;
            switch (event.key.keysym.sym) {
            case SDLK_BACKSPACE: key = EditKey::Backspace; break;
            case SDLK_DELETE: key = EditKey::Delete; break;
            case SDLK_LEFT: key = EditKey::Left; break;
            case SDLK_RIGHT: key = EditKey::Right; break;
            case SDLK_HOME: key = EditKey::Home; break;
            case SDLK_END: key = EditKey::End; break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER: key = EditKey::Return; break;
            case SDLK_ESCAPE: key = EditKey::Escape; break;
            default: break;
            }
            if (key != EditKey::None) Input::PushKey({"", key});
            break;
        }
        default: break;
        }
    }
}

void App::Pause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) Input::Cancel();
    Scene::Instance().Pause(paused);
}

void App::Shutdown() {
    if (!started_) return;
    started_ = false;
    Scene::Instance().Quit();
    auto hooks = std::move(shutdownHooks_);
    shutdownHooks_.clear();
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) ExceptionBoundary::Guard("shutdown hook", it->second);
    Routines::Instance().StopAll();
    Scene::Instance().Clear();
    launchImage_.reset();
    launchLogo_.reset();
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_Quit();
}

int App::AddHook(FrameStep step, std::function<void()> hook, HookPlace place) {
    int token = nextToken_++;
    auto hooks = std::make_shared<std::map<int, Hook>>(*hooks_);
    hooks->emplace(token, Hook{step, place, std::move(hook)});
    hooks_ = std::move(hooks);
    return token;
}

int App::AddDrawHook(std::function<void(Renderer&)> hook) {
    int token = nextToken_++;
    drawHooks_.emplace(token, std::move(hook));
    return token;
}

int App::AddShutdownHook(std::function<void()> hook) {
    int token = nextToken_++;
    shutdownHooks_.emplace(token, std::move(hook));
    return token;
}

void App::RemoveHook(int token) {
    if (hooks_->count(token)) {
        auto hooks = std::make_shared<std::map<int, Hook>>(*hooks_);
        hooks->erase(token);
        hooks_ = std::move(hooks);
    }
    drawHooks_.erase(token);
    shutdownHooks_.erase(token);
}

void App::RunHooks(FrameStep step) {
    const auto snapshot = hooks_;
    for (HookPlace place : {HookPlace::Front, HookPlace::Back})
        for (const auto& [token, hook] : *snapshot)
            if (hook.step == step && hook.place == place) ExceptionBoundary::Guard("frame hook", hook.run);
}

void App::ResetForTests() {
    hooks_ = std::make_shared<const std::map<int, Hook>>();
    drawHooks_.clear();
    shutdownHooks_.clear();
    quitRequested_ = false;
    paused_ = false;
    fixedAccumulator_ = 0;
    redrawCheck_ = nullptr;
    takeDamage_ = nullptr;
    redrawForced_ = true;
    holdEvents_ = false;
    wakeWithin_ = kNoWake;
    renderedFrames_ = 0;
}

}  // namespace platform
