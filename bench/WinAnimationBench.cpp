// One headless frame of the card win animation on a 1080x1920 screen: the game started as the
// program starts it, the first hand dealt, the table's cards hidden as in a won hand, and the 52
// cards of the circle running round it. The animation is started again (untimed) every 2 s, before
// its 3 s end, so every timed frame has the cards in the air or gathering. Without rendering a frame
// is the engine's frame (the shape's fixed steps, the view's tick, the UI update); with rendering the
// software back end then draws the UI root into a 1080x1920 surface.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/engine/App.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/gui/GRoot.h"
#include "platform/render/Renderer.h"
#include "support/GameStart.h"
#include "view/win/WinAnimationContainer.h"

namespace {

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;
constexpr int kRestartEvery = 120;
constexpr int kCardVariant = 30;

void Frames(benchmark::State& state, bool render) {
    platform::Log::SetStderrSink(false);
    {
        GameStart start;
        start.Begin(kScreenWidth, kScreenHeight);
        std::string error;
        std::unique_ptr<platform::Renderer> renderer;
        GameView* view = nullptr;
        std::shared_ptr<WinAnimationContainer> container;
        if (render && !(renderer = platform::Renderer::Headless(kScreenWidth, kScreenHeight, &error))) {
            state.SkipWithError(("no software renderer: " + error).c_str());
        } else if (start.StepUntilDealt() < 0) {
            state.SkipWithError("the first hand was not dealt");
        } else if (!(view = GameStart::View()) ||
                   !(container = view->FindChild<WinAnimationContainer>("WinAnimationContainer"))) {
            state.SkipWithError("no win animation container");
        } else {
            auto& app = platform::App::Instance();
            auto& root = platform::GRoot::Instance();
            // The template draw answers the circle.
            platform::Random::SetGenerator([] { return 0u; });
            auto restart = [&] {
                container->ShowWinAnimationWithTargetIndex(kCardVariant, {}, {});
                view->OnEnterWinAni();
            };
            auto step = [&] {
                app.Frame(GameStart::FrameTime);
                if (renderer) {
                    renderer->Clear({0, 0, 0, 255});
                    root.Render(*renderer);
                }
            };
            restart();
            // Untimed: the gathering, and every card face's texture made once.
            for (int i = 0; i < 40; ++i) step();
            int frame = 40;
            for (auto _ : state) {
                if (frame % kRestartEvery == 0) {
                    state.PauseTiming();
                    restart();
                    state.ResumeTiming();
                }
                step();
                ++frame;
            }
            state.counters["cards"] = static_cast<double>(container->CardItems().size());
            platform::Random::SetGenerator({});
        }
    }
    platform::Log::SetStderrSink(true);
}

void BM_WinAnimationFrame(benchmark::State& state) { Frames(state, false); }
void BM_WinAnimationFrameRendered(benchmark::State& state) { Frames(state, true); }

}  // namespace

BENCHMARK(BM_WinAnimationFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WinAnimationFrameRendered)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
