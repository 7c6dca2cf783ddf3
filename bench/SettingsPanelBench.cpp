// The frames in which the settings screen opens and closes over a dealt hand, on a 1080x1920 screen
// with its packages already loaded: the frame of the tap on the tool bar's Settings button (the
// screen, its four modules and the statistics panels built from the package), and, for closing, the
// frame of the tap on its Back button plus the frame that disposes it once its closing transition
// ends (the leaving step raises the page-close event and the hand resumes). The frames in between
// (the transitions) are run untimed. Each iteration is one opening and closing; its time is the sum
// of those three frames in this thread's processor time (the machine may be shared), without
// rendering. Counters: "open" and "close", mean milliseconds.

#include <benchmark/benchmark.h>

#include <ctime>

#include "platform/engine/App.h"
#include "platform/engine/Log.h"
#include "support/GameStart.h"
#include "ui/dialogs/settings/SettingsPanel.h"
#include "ui/pages/PlayPageComs/ToolsArea.h"
#include "ui/utils/DialogManager.h"

namespace {

using Managers::UI::Dialogs::Settings::SettingsPanel;
using Managers::UI::Utils::DialogManager;

// This thread's processor time in seconds: the frames' own cost, whatever else the machine runs.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;
// Enough for the opening transition to end.
constexpr int kOpenFrames = 20;
constexpr int kCloseFrameBound = 60;

void BM_SettingsOpenClose(benchmark::State& state) {
    platform::Log::SetStderrSink(false);
    {
        GameStart start;
        start.Begin(kScreenWidth, kScreenHeight);
        if (start.StepUntilDealt() < 0 || start.StepUntilSettled() < 0) {
            state.SkipWithError("the first hand was not dealt");
        } else {
            auto& app = platform::App::Instance();
            const auto settingsButton = GameStart::Page()->gamePanelRef()->ToolsArea->button_Settings;
            const platform::Vec2 settingsPoint = GameStart::CentreOf(*settingsButton);
            double openTotal = 0, closeTotal = 0;
            int cycles = 0;
            bool failed = false;
            const auto timed = [&] {
                const double begin = ThreadSeconds();
                app.Frame(GameStart::FrameTime);
                return ThreadSeconds() - begin;
            };
            for (auto _ : state) {
                GameStart::Press(settingsPoint);
                GameStart::Release(settingsPoint);
                const double open = timed();
                auto panel = DialogManager::instance().GetDialog<SettingsPanel>();
                if (!panel || !panel->button_Back) {
                    failed = true;
                    break;
                }
                for (int i = 0; i < kOpenFrames; ++i) app.Frame(GameStart::FrameTime);

                const platform::Vec2 backPoint = GameStart::CentreOf(*panel->button_Back);
                GameStart::Press(backPoint);
                GameStart::Release(backPoint);
                double close = timed();
                for (int frames = 0; frames < kCloseFrameBound; ++frames) {
                    // The frame that ends the closing transition disposes the screen.
                    const double frame = timed();
                    if (panel->IsDisposed()) {
                        close += frame;
                        break;
                    }
                }
                panel.reset();
                state.SetIterationTime(open + close);
                openTotal += open;
                closeTotal += close;
                ++cycles;
            }
            if (failed) {
                state.SkipWithError("the settings screen did not open");
            } else if (cycles) {
                state.counters["open"] = 1000 * openTotal / cycles;
                state.counters["close"] = 1000 * closeTotal / cycles;
            }
        }
    }
    platform::Log::SetStderrSink(true);
}

}  // namespace

BENCHMARK(BM_SettingsOpenClose)->UseManualTime()->Unit(benchmark::kMillisecond);
