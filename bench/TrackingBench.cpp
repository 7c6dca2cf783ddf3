// One tracking event built and committed through the bridge: a tap's "tap_end", the most frequent
// event of a hand, and the 22-pair "game_end". To the Java host (which appends each report to
// analytics.jsonl in its data directory), as the bridge benchmarks do, and to the offline bridge,
// which drops it: the difference is the host's share.

#include <benchmark/benchmark.h>

#include "core/bridge/MobileBase.h"
#include "core/data/GameDataManager.h"
#include "core/data/GlobalSaveData.h"
#include "core/data/PlayerSaveData.h"
#include "core/data/SettingDataManger.h"
#include "services/track/CoreTracker.h"
#include "support/JavaHost.h"

namespace {

using SDK::Track::CoreTracker;

struct Hand {
    Hand() {
        GameDataManager::Instance().Init(player);
        SettingDataManger::Instance().Init(settings);
        tap.GameId = "0f6c3c1e-6a4b-4d3e-9a51-2b7d1c9e8f00";
        tap.Move = ::Move({EArea::Tableau, 3, 4}, {EArea::Fundamental, 0, 0});
        tap.MoveCount = 27;
        tap.CountOfDay = 2;
        end.GameId = tap.GameId;
        end.Moves = 120;
        end.DiffMove = 14;
    }
    PlayerSaveData player;
    GlobalSaveData settings;
    MoveRet tap;
    InGameData end;
    std::vector<int> combos{3, 1, 4, 1, 5, 9, 2, 6};
};

bool UseBridge(benchmark::State& state, bool javaHost) {
    MobileApp::MobileBase::ResetForTests();
    if (javaHost && !JavaHost::Start()) {
        state.SkipWithError("no Java virtual machine");
        return false;
    }
    if (javaHost) JavaHost::Configure("{}");
    MobileApp::MobileBase::Init(!javaHost);
    return true;
}

void TapEnd(benchmark::State& state, bool javaHost) {
    if (!UseBridge(state, javaHost)) return;
    Hand hand;
    for (auto _ : state) CoreTracker::Click(hand.tap);
    MobileApp::MobileBase::ResetForTests();
}

void GameEnd(benchmark::State& state, bool javaHost) {
    if (!UseBridge(state, javaHost)) return;
    Hand hand;
    for (auto _ : state)
        CoreTracker::GameEnd(hand.end, 310, 2, 1, 100, 110, 300, 290, hand.combos, 3,
                             SDK::Track::CoreExts::EGameEndSource::Win);
    MobileApp::MobileBase::ResetForTests();
}

void BM_TapEndToJavaHost(benchmark::State& state) { TapEnd(state, true); }
void BM_TapEndOffline(benchmark::State& state) { TapEnd(state, false); }
void BM_GameEndToJavaHost(benchmark::State& state) { GameEnd(state, true); }
void BM_GameEndOffline(benchmark::State& state) { GameEnd(state, false); }

}  // namespace

BENCHMARK(BM_TapEndToJavaHost)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TapEndOffline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameEndToJavaHost)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameEndOffline)->Unit(benchmark::kMicrosecond);
