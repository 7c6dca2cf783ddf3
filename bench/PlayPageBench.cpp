// One headless frame of the play page during play, on a 1080x1920 screen: the game started as the
// program starts it, the first hand dealt, and a scripted player tapping every 20th frame (a card the
// rules engine has a move for, every third tap a draw, or a draw when no card can move), so flights
// and draws run in most frames. Without rendering a frame is input, game tick, animations and UI
// update; with rendering the software back end then draws the UI root into a 1080x1920 surface.
// On the Java host, the hand's tracking events reach the host, which writes them to its analytics
// file; otherwise the offline bridge drops them once built.
// Counters: "busy", the share of frames with a card animation running; "idle", the share of frames
// the game waited in its Idle state (not won, failed or paused by a dialog); "moves", the hand's count.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "core/bridge/MobileBase.h"
#include "platform/engine/App.h"
#include "platform/engine/Log.h"
#include "platform/gui/GRoot.h"
#include "platform/render/Renderer.h"
#include "support/GameStart.h"
#include "support/JavaHost.h"

namespace {

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;
constexpr int kTapEvery = 20;
constexpr int kWarmUpFrames = 3 * kTapEvery;

// Queues this frame's tap, if it is a tapping frame.
void Play(int frame) {
    if (frame % kTapEvery != 0) return;
    const int tap = frame / kTapEvery;
    std::optional<platform::Vec2> point;
    if (tap % 3 != 2)
        if (auto card = GameStart::FindLegalTap()) point = card->point;
    if (!point) point = GameStart::StockPoint();
    if (!point) return;
    GameStart::Press(*point);
    GameStart::Release(*point);
}

void PlayFrames(benchmark::State& state, bool render, bool javaHost = false) {
    platform::Log::SetStderrSink(false);
    {
        GameStart start;
        if (javaHost && JavaHost::Start()) {
            JavaHost::Configure("{}");
            MobileApp::MobileBase::Init(false);
        }
        start.Begin(kScreenWidth, kScreenHeight);
        std::string error;
        std::unique_ptr<platform::Renderer> renderer;
        if (render && !(renderer = platform::Renderer::Headless(kScreenWidth, kScreenHeight, &error))) {
            state.SkipWithError(("no software renderer: " + error).c_str());
        } else if (start.StepUntilDealt() < 0) {
            state.SkipWithError("the first hand was not dealt");
        } else {
            auto& app = platform::App::Instance();
            auto& root = platform::GRoot::Instance();
            auto step = [&](int frame) {
                Play(frame);
                app.Frame(GameStart::FrameTime);
                if (renderer) {
                    renderer->Clear({0, 0, 0, 255});
                    root.Render(*renderer);
                }
            };
            // Untimed: the first taps, and every texture the table needs made once.
            int frame = 0;
            while (frame < kWarmUpFrames) step(frame++);
            int timed = 0, busy = 0, idle = 0;
            for (auto _ : state) {
                step(frame++);
                ++timed;
                if (!GameStart::Settled()) ++busy;
                if (GameStart::Game()->Machine().CurrentStateType() == EGameState::Idle) ++idle;
            }
            state.counters["busy"] = timed ? static_cast<double>(busy) / timed : 0;
            state.counters["idle"] = timed ? static_cast<double>(idle) / timed : 0;
            state.counters["moves"] = GameStart::Game()->SolGameHandler().GetInGameData().Moves;
        }
    }
    platform::Log::SetStderrSink(true);
}

void BM_PlayPageFrame(benchmark::State& state) { PlayFrames(state, false); }
void BM_PlayPageFrameRendered(benchmark::State& state) { PlayFrames(state, true); }
void BM_PlayPageFrameJavaHost(benchmark::State& state) { PlayFrames(state, false, true); }

}  // namespace

BENCHMARK(BM_PlayPageFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayPageFrameJavaHost)->Unit(benchmark::kMicrosecond);
// At least a few taps and their flights in each run.
BENCHMARK(BM_PlayPageFrameRendered)->Unit(benchmark::kMillisecond)->MinTime(2.0);
