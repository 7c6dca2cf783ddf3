#pragma once

#include <cstddef>
#include <functional>

namespace solver {

// Runs work(0) .. work(count - 1) on `threads` threads, each index once, and calls `done` with the
// number finished after each one, one call at a time. What work(i) computes must depend on i alone,
// so the results are the same whatever the threads' timing.
void ParallelFor(std::size_t count, int threads, const std::function<void(std::size_t)>& work,
                 const std::function<void(std::size_t)>& done = {});

}  // namespace solver
