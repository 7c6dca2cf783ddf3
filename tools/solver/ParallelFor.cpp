/*
 * Shares a range of indices among threads through one atomic counter, with the calling thread
 * working too.
 */
#include "solver/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace solver {

void ParallelFor(std::size_t count, int threads, const std::function<void(std::size_t)>& work,
                 const std::function<void(std::size_t)>& done) {
    std::atomic<std::size_t> next{0};
    std::size_t finished = 0;
    std::mutex doneMutex;
    const auto run = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            work(i);
            // The lock covers both the count and the callback, so done sees 1, 2, 3 and so on in
            // order.
            const std::lock_guard lock(doneMutex);
            ++finished;
            if (done) done(finished);
        }
    };
    std::vector<std::thread> pool;
    // A thread count of 4 starts 3 more; 1 or less leaves the caller alone.
    const int extra = std::max(1, threads) - 1;
    for (int t = 0; t < extra; ++t) pool.emplace_back(run);
    run();
    for (auto& thread : pool) thread.join();
}

}  // namespace solver
