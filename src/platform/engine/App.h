#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "platform/render/Renderer.h"

struct SDL_Window;

namespace platform {

struct AppConfig {
    bool headless = false;
    int frames = -1;  // headless: how many frames to run; -1 runs until quit
    // Headless: every this many frames the program goes to the background and comes back, as a
    // phone's does when the player switches away (0: never). The crash trials' saves mid-run.
    int backgroundEvery = 0;
    int width = 540;
    int height = 960;
    std::string screenshot;  // PNG of the last frame
    std::string title = "Klondike";
    std::optional<RendererKind> renderer;  // none: chosen by what the machine has
    // A window shows this PNG stretched over it from the moment it opens, under every frame until
    // one draws something of its own, so the start never shows an empty window; the logo, centred
    // on it, keeps the size it has beside the picture's short side against the window's.
    std::string launchImage;
    std::string launchLogo;
};

// Where a hook runs inside a frame. The order is fixed:
// (1) platform events and pointer dispatch, (2) main-thread queue, (3) fixed steps, (4) component
// per-frame updates, (5) routines, (6) tweens, then UI transitions and UI tweens, (7) deferred
// disposal, (8) render.
enum class FrameStep { Events, MainThreadQueue, FixedSteps, Components, Routines, Tweens, Disposal, Render };
// Within a step, front hooks run before the others (the tween engine before the UI's transitions).
enum class HookPlace { Front, Back };

class App {
public:
    static App& Instance();

    // Opens the window (or the headless surface); false with a reason when that is impossible.
    bool Start(const AppConfig& config, std::string* error);
    // Runs frames until quit is requested or the headless frame count is reached, then quits.
    int Run();
    // One frame of the fixed order. Headless frames are exactly 1/60 s.
    void Frame(float delta);
    // Runs the quit hooks once, then tears everything down before static destruction, so an exit is
    // clean whatever is moving: the shutdown hooks, the last added first; the routines; the scene
    // objects; the tweens; then the window.
    void Shutdown();

    void RequestQuit() { quitRequested_ = true; }
    // Ends the loop's idle sleep so that the next frame runs now. Any thread may call it: work
    // handed to the main thread from another one calls it, or it waits for the next idle frame.
    static void Wake();
    // The window comes to the front, restored when minimised, in the next frame; nothing headless.
    // Any thread may call it.
    static void RequestRaise();
    // Keeps the sleep after this frame within `seconds`: work that falls due by the clock (a
    // notification) asks for its frame. Main thread; the cap holds for one frame.
    void WakeWithin(double seconds) { wakeWithin_ = std::min(wakeWithin_, seconds); }
    bool QuitRequested() const;
    void Pause(bool paused);
    bool Headless() const { return config_.headless; }
    // The product's name, which the window's title shows.
    const std::string& ProductName() const { return config_.title; }

    // Hooks run after the built-in work of their step, front hooks first, each place in the order
    // added; the token removes one.
    int AddHook(FrameStep step, std::function<void()> hook, HookPlace place = HookPlace::Back);
    void RemoveHook(int token);
    // Draw hooks get the renderer after the clear.
    int AddDrawHook(std::function<void(Renderer&)> hook);
    // Run by Shutdown while every engine service still stands, the last added first: what is built on
    // an earlier layer is torn down before it. RemoveHook takes the token too.
    int AddShutdownHook(std::function<void()> hook);

    // Asked before each windowed frame is drawn: false when nothing on screen changed, so a still
    // screen costs no drawing. Window events that spoil the picture redraw regardless.
    void SetRedrawCheck(std::function<bool()> check) { redrawCheck_ = std::move(check); }
    // In a window that keeps its picture, each frame's draw hooks first run measuring; then this
    // answers the part of the output that changed, and only that part is drawn and shown.
    void SetDamageSource(std::function<PixelRect()> takeDamage) { takeDamage_ = std::move(takeDamage); }
    // Frames drawn in the window so far.
    int RenderedFrames() const { return renderedFrames_; }

    void SetClearColor(Color color) { clearColor_ = color; }
    Renderer* GetRenderer() const { return renderer_.get(); }

    void ResetForTests();

private:
    void PumpEvents();
    // `whole`: the picture is spoilt, so all of it is drawn whatever changed.
    void Render(bool screenshot, bool whole = true);
    void RunHooks(FrameStep step);
    void RunDrawHooks();
    void LoadLaunchImage();
    void DrawLaunchImage();
    float LaunchLogoScale() const;

    AppConfig config_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    bool started_ = false;
    bool quitRequested_ = false;
    bool paused_ = false;
    float fixedAccumulator_ = 0;
    int nextToken_ = 1;
    struct Hook {
        FrameStep step;
        HookPlace place;
        std::function<void()> run;
    };
    // Replaced, not changed, when a hook comes or goes: each step runs the hooks it began with.
    std::shared_ptr<const std::map<int, Hook>> hooks_ = std::make_shared<const std::map<int, Hook>>();
    std::map<int, std::function<void(Renderer&)>> drawHooks_;
    std::map<int, std::function<void()>> shutdownHooks_;
    Color clearColor_{0, 0, 0, 255};
    std::shared_ptr<Bitmap> launchImage_, launchLogo_;
    Vec2 launchImageSize_, launchLogoSize_;  // as their files have them
    std::function<bool()> redrawCheck_;
    std::function<PixelRect()> takeDamage_;
    bool redrawForced_ = true;
    bool holdEvents_ = false;  // the next frame leaves the events queued
    double wakeWithin_ = std::numeric_limits<double>::infinity();
    int renderedFrames_ = 0;
};

}  // namespace platform
