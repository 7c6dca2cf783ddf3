// Opening and closing a game-flow dialog over the dealt hand, headless on a 1080x1920 screen, with the
// game started as the program starts it (packages loaded once, before timing). One iteration is the
// opening (the item built, filled and hooked), one frame, the closing and the frames until the dialog
// is gone: the result dialog disposes at once, the new-game dialog after its 0.4 s closing sequence,
// whose frames are timed too. Counter "frames": the frames of one iteration.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "platform/engine/App.h"
#include "platform/engine/Log.h"
#include "support/GameStart.h"
#include "ui/dialogs/CompleteDialogRebuild.h"
#include "ui/dialogs/NewGameDialogRebuild.h"

namespace {

using Managers::UI::Dialogs::CompleteDialogArgs;
using Managers::UI::Dialogs::CompleteDialogRebuild;
using Managers::UI::Dialogs::NewGameArgs;
using Managers::UI::Dialogs::NewGameDialogRebuild;
using Managers::UI::Utils::Dialog;
using Managers::UI::Utils::DialogArgs;

void OpenAndClose(benchmark::State& state, const std::function<std::shared_ptr<Dialog>()>& open) {
    platform::Log::SetStderrSink(false);
    {
        GameStart start;
        start.Begin(1080, 1920);
        if (start.StepUntilSettled() < 0) {
            state.SkipWithError("the first hand was not dealt");
        } else {
            auto& app = platform::App::Instance();
            int frames = 0, iterations = 0;
            for (auto _ : state) {
                auto dialog = open();
                app.Frame(GameStart::FrameTime);
                dialog->Close();
                ++frames;
                while (!dialog->IsDisposed()) {
                    app.Frame(GameStart::FrameTime);
                    ++frames;
                }
                ++iterations;
            }
            state.counters["frames"] = iterations ? static_cast<double>(frames) / iterations : 0;
        }
    }
    platform::Log::SetStderrSink(true);
}

void BM_CompleteDialog(benchmark::State& state) {
    CompleteDialogArgs args;
    args.Score = 4235;
    args.Time = 317;
    args.MoveSteps = 96;
    OpenAndClose(state, [&] { return CompleteDialogRebuild::OpenDialog({DialogArgs::value_type(args)}); });
}
BENCHMARK(BM_CompleteDialog)->Unit(benchmark::kMicrosecond);

void BM_NewGameDialog(benchmark::State& state) {
    OpenAndClose(state, [] { return NewGameDialogRebuild::OpenDialog({DialogArgs::value_type(NewGameArgs{})}); });
}
BENCHMARK(BM_NewGameDialog)->Unit(benchmark::kMicrosecond);

}  // namespace
