// One headless frame of the Journey map while it scrolls, on a 1080x1920 screen: the program started
// with the Journey on, the map of the current activity (120 levels, 21 segments) opened at level 60,
// and a scripted drag up and down the path every 40 frames, so the list glides and hands segment
// objects to the segments coming into view (rendering them anew) in most frames. Without drawing a
// frame is input, scrolling, segment rendering and UI update; with drawing the software back end
// then draws the UI root into a 1080x1920 surface.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "journey/JourneyManager.h"
#include "platform/engine/App.h"
#include "platform/engine/Log.h"
#include "platform/engine/WallClock.h"
#include "platform/gui/GList.h"
#include "platform/gui/GRoot.h"
#include "platform/render/Renderer.h"
#include "support/GameStart.h"
#include "support/RecordingBridge.h"
#include "ui/journey/JourneyMainUI.h"
#include "ui/utils/DialogManager.h"

namespace {

using Modules::Journey::JourneyManager;
using Modules::Journey::UI::JourneyMainUI;

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;
constexpr int kDragEvery = 40;
constexpr int kDragFrames = 6;

// Queues this frame's part of the drag: a flick up the path, then one down, in turns.
void Scroll(int frame) {
    const int phase = frame % kDragEvery;
    if (phase > kDragFrames) return;
    const bool up = (frame / kDragEvery) % 2 == 0;
    const float from = up ? 700 : 1300, to = up ? 1300 : 700;
    const float y = from + (to - from) * static_cast<float>(phase) / kDragFrames;
    if (phase == 0)
        GameStart::Press({540, y});
    else if (phase == kDragFrames)
        GameStart::Release({540, y});
    else
        GameStart::MoveTo({540, y});
}

void MapFrames(benchmark::State& state, bool render) {
    platform::Log::SetStderrSink(false);
    {
        platform::WallClock::SetNow(platform::WallClock::ParseIso8601("2026-12-27T12:00:00"));
        GameStart start;
        // The host answers the remote value; loading reads it into the A/B record.
        RecordingBridge::Install().RemoteInt("journey_1", 1);
        start.Begin(kScreenWidth, kScreenHeight);
        std::string error;
        std::unique_ptr<platform::Renderer> renderer;
        std::shared_ptr<JourneyMainUI> map;
        if (render && !(renderer = platform::Renderer::Headless(kScreenWidth, kScreenHeight, &error))) {
            state.SkipWithError(("no software renderer: " + error).c_str());
        } else if (start.StepUntilDealt() < 0 || !JourneyManager::CurrentProgress()) {
            state.SkipWithError("the game did not start with a current Journey activity");
        } else {
            JourneyManager::CurrentProgress()->currentLevel = 60;
            map = JourneyMainUI::OpenDialog();
        }
        if (map) {
            auto& app = platform::App::Instance();
            auto& root = platform::GRoot::Instance();
            auto step = [&](int frame) {
                Scroll(frame);
                app.Frame(GameStart::FrameTime);
                if (renderer) {
                    renderer->Clear({0, 0, 0, 255});
                    root.Render(*renderer);
                }
            };
            // Untimed: the opening, and every segment kind made and drawn once.
            int frame = 0;
            while (frame < 2 * kDragEvery) step(frame++);
            const float startPos = map->ScrollView()->GetScrollPane()->PosY();
            int moving = 0, timed = 0;
            float last = startPos;
            for (auto _ : state) {
                step(frame++);
                ++timed;
                const float pos = map->ScrollView()->GetScrollPane()->PosY();
                if (pos != last) ++moving;
                last = pos;
            }
            state.counters["scrolling"] = timed ? static_cast<double>(moving) / timed : 0;
        }
        Managers::UI::Utils::DialogManager::instance().CloseAllDialog();
        platform::WallClock::SetNow(std::nullopt);
    }
    platform::Log::SetStderrSink(true);
}

void BM_JourneyMapFrame(benchmark::State& state) { MapFrames(state, false); }
void BM_JourneyMapFrameRendered(benchmark::State& state) { MapFrames(state, true); }

}  // namespace

BENCHMARK(BM_JourneyMapFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JourneyMapFrameRendered)->Unit(benchmark::kMillisecond)->MinTime(2.0);
