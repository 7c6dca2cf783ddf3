#include <gtest/gtest.h>

#include "core/pool/FifoQueue.h"

using Utils::ObjectPool::FifoQueue;

TEST(FifoQueue, KeepsOrderAcrossWrapAroundAndGrowth) {
    FifoQueue<int> queue;
    int next = 0, expected = 0;
    // Interleave pushes and pops so the head walks round the ring while it grows past 16 and 32 slots.
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < 3; ++i) queue.push_back(next++);
        EXPECT_EQ(queue.pop_front(), expected++);
    }
    EXPECT_EQ(queue.size(), static_cast<size_t>(next - expected));
    while (!queue.empty()) EXPECT_EQ(queue.pop_front(), expected++);
    EXPECT_EQ(expected, next);
}
