/*
 * Measures one 1/60 s update of the shared tween manager under a constant load of looping tweens,
 * and reports throughput in tween updates.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace {

// One frame of the tween step with 1,000 running tweens, each writing its own value.
void BM_UpdateThousandTweens(benchmark::State& state) {
    auto& manager = platform::TweenManager::Instance();
    manager.ResetForTests();
    std::vector<float> values(1000, 0.0f);
    for (size_t i = 0; i < values.size(); ++i) {
        // The vector never grows after this, so the pointers held by the tweens stay valid.
        float* value = &values[i];
        auto tween = platform::Tweens::To([value] { return *value; }, [value](float v) { *value = v; },
                                          static_cast<float>(i), 1.0f + static_cast<float>(i % 7) * 0.1f);
        tween->SetEase(platform::Ease::InOutSine);
        tween->SetLoops(-1);
    }
    for (auto _ : state) {
        manager.Update(1.0f / 60);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
    // Drops the tweens before the vector they write into is destroyed.
    manager.ResetForTests();
}
BENCHMARK(BM_UpdateThousandTweens);

}  // namespace
