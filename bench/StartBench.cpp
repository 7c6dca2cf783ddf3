// The program's start, headless on a 1080x1920 screen with the bundles this build packed: one
// iteration is a whole start of a returning player (no consent question) from the root object's
// creation to the first hand dealt and idle, frames stepped without sleeping, so it measures the
// work of the start, not its fixed waits. Counter "frames": the frames it took.
// BM_LoadingPageFrame: one frame while the loading page shows with its sweeping bar, drawn by the
// software renderer as a window would draw it.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/App.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/gui/GRoot.h"
#include "platform/render/Renderer.h"
#include "support/GameStart.h"

namespace {

void BM_StartToDealt(benchmark::State& state) {
    platform::Log::SetStderrSink(false);
    int frames = 0, iterations = 0;
    for (auto _ : state) {
        GameStart start;
        start.Begin(1080, 1920);
        const int took = start.StepUntilDealt();
        if (took < 0) {
            state.SkipWithError("the first hand was not dealt");
            break;
        }
        frames += took;
        ++iterations;
    }
    state.counters["frames"] = iterations ? static_cast<double>(frames) / iterations : 0;
    platform::Log::SetStderrSink(true);
}
BENCHMARK(BM_StartToDealt)->Unit(benchmark::kMillisecond);

void BM_LoadingPageFrame(benchmark::State& state) {
    platform::Log::SetStderrSink(false);
    {
        // A first start stays on the loading page until its question is answered.
        GameStart start(GameStart::Consent::AsNewPlayer);
        start.Begin(1080, 1920);
        std::string error;
        auto renderer = platform::Renderer::Headless(platform::Screen::Width(), platform::Screen::Height(), &error);
        if (!renderer || GameStart::StepUntil([] { return GameStart::ConsentDialog() != nullptr; }, 300) < 0) {
            state.SkipWithError("the loading page did not come");
        } else {
            auto& app = platform::App::Instance();
            // The first drawing decodes the page's pictures: a start-up cost, not a frame's.
            platform::GRoot::Instance().Render(*renderer);
            for (auto _ : state) {
                app.Frame(GameStart::FrameTime);
                renderer->Clear({0, 0, 0, 255});
                platform::GRoot::Instance().Render(*renderer);
            }
        }
    }
    platform::Log::SetStderrSink(true);
}
BENCHMARK(BM_LoadingPageFrame)->Unit(benchmark::kMillisecond);

}  // namespace
