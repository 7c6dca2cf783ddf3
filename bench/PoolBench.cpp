// A warmed-up pool should lend and take back without allocating: one queue operation each way plus the hooks.

#include <benchmark/benchmark.h>

#include "core/pool/IPoolObj.h"
#include "core/pool/ListPool.h"
#include "core/pool/ObjPool.h"

namespace {

struct Pooled : Utils::ObjectPool::IPoolObj {
    int value = 0;
    // Clears the 1 the benchmark wrote during an earlier loan.
    void OnSpawn() override { value = 0; }
    void OnDespawn() override {}
};

void BM_ObjPoolGetRelease(benchmark::State& state) {
    using Pool = Utils::ObjectPool::ObjPool<Pooled>;
    // Leaves one object in the pool before timing, so the loop can borrow that one instead of
    // needing a new one.
    Pool::Release(Pool::Get());
    for (auto _ : state) {
        auto obj = Pool::Get();
        obj->value = 1;
        benchmark::DoNotOptimize(obj.get());
        // Ownership goes back with the move, so obj must not be used after this line.
        Pool::Release(std::move(obj));
    }
}
BENCHMARK(BM_ObjPoolGetRelease);

void BM_ListPoolGetFillRelease(benchmark::State& state) {
    using Pool = Utils::ObjectPool::ListPool<int>;
    const auto count = static_cast<int>(state.range(0));
    Pool::Release(Pool::Get());
    for (auto _ : state) {
        auto list = Pool::Get();
        for (int i = 0; i < count; ++i) list->push_back(i);
        benchmark::DoNotOptimize(list->data());
        Pool::Release(std::move(list));
    }
}
// With 0 the loan alone is timed; with 52 the pushes come on top, so the difference is the cost of
// filling.
BENCHMARK(BM_ListPoolGetFillRelease)->Arg(0)->Arg(52);

}  // namespace
