// The bridge to the Java host: the virtual machine's start (time and resident memory), one round trip
// to the host, and one callback from a Java thread to a listener on the main thread.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "core/bridge/AndroidAppBase.h"
#include "core/bridge/MobileBase.h"
#include "core/bridge/MobileConst.h"
#include "platform/engine/App.h"
#include "support/JavaHost.h"

namespace {

double ResidentMiB() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Runs first: the virtual machine starts once per process.
void BM_VirtualMachineStart(benchmark::State& state) {
    for (auto _ : state) {
        const double before = ResidentMiB();
        const auto start = std::chrono::steady_clock::now();
        if (!JavaHost::Start()) state.SkipWithError("no Java virtual machine");
        MobileApp::MobileBase::Init(false);
        const auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
        state.counters["start_ms"] = elapsed.count();
        state.counters["resident_MiB"] = ResidentMiB() - before;
    }
}
BENCHMARK(BM_VirtualMachineStart)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GetIntRoundTrip(benchmark::State& state) {
    if (!JavaHost::Start()) state.SkipWithError("no Java virtual machine");
    MobileApp::MobileBase::Init(false);
    const std::string key = MobileApp::MobileConst::GetRemoteConfigINTValue();
    for (auto _ : state) benchmark::DoNotOptimize(MobileApp::MobileBase::GetInt(key, 0, "level_cap"));
}
BENCHMARK(BM_GetIntRoundTrip);

// One callback made on a new Java thread, queued, and delivered by the next frame's queue step.
void BM_JavaThreadCallbackToMainThreadListener(benchmark::State& state) {
    if (!JavaHost::Start()) state.SkipWithError("no Java virtual machine");
    MobileApp::MobileBase::Init(false);
    int delivered = 0;
    MobileApp::MobileBase::AddAction([&delivered](const MobileApp::AppOnConfiguration&) { ++delivered; });
    const auto proxy = MobileApp::AndroidProxy::_imp->JavaObject();
    using Cell = JavaHost::Cell;
    const std::vector<std::vector<Cell>> call = {{Cell{Cell::Text, 0, "bench"}, Cell{Cell::Int, 1, ""}, Cell{}}};
    for (auto _ : state) {
        const int expected = delivered + 1;
        JavaHost::Fire(proxy, "on", call);
        while (delivered < expected) platform::App::Instance().Frame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_JavaThreadCallbackToMainThreadListener)->Unit(benchmark::kMicrosecond);

}  // namespace
