/*
 * Checks that the list and set pools hand back the same container, emptied but with its memory
 * kept, and that concurrent users never get the same one. A test borrows with Get, fills the
 * container, gives it back with Release and borrows again to compare. The pools are static per
 * element type, so tests clear them first and last to keep containers from passing between tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "core/pool/ListPool.h"
#include "core/pool/SetPool.h"

using Utils::ObjectPool::ListPool;
using Utils::ObjectPool::SetPool;

namespace {

TEST(ListPoolTest, ReturnedListComesBackEmptyWithItsCapacity) {
    ListPool<int>::ClearForTests();
    auto list = ListPool<int>::Get();
    EXPECT_TRUE(list->empty());
    list->assign(1000, 7);
    // The address is noted before the list is moved away, to recognise the same object later.
    auto* address = list.get();
    ListPool<int>::Release(std::move(list));

    auto again = ListPool<int>::Get();
    EXPECT_EQ(again.get(), address);
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), 1000u);
    ListPool<int>::ClearForTests();
}

TEST(ListPoolTest, ReturnedListNoLongerHoldsItsElements) {
    using Element = std::shared_ptr<int>;
    ListPool<Element>::ClearForTests();
    auto element = std::make_shared<int>(1);
    std::weak_ptr<int> watch = element;
    auto list = ListPool<Element>::Get();
    list->push_back(std::move(element));

    ListPool<Element>::Release(std::move(list));
    // The elements are dropped during Release, not at the next Get; otherwise a queued list would
    // keep its objects alive.
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(ListPool<Element>::Count(), 1u);
    ListPool<Element>::ClearForTests();
}

TEST(SetPoolTest, ReturnedSetComesBackEmptyWithItsBuckets) {
    SetPool<int>::ClearForTests();
    auto set = SetPool<int>::Get();
    for (int i = 0; i < 500; ++i) set->insert(i);
    // Clearing must not shrink the table: an equal bucket count means the next user can insert as
    // many items without rehashing.
    const auto buckets = set->bucket_count();
    SetPool<int>::Release(std::move(set));

    auto again = SetPool<int>::Get();
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(again->bucket_count(), buckets);
    SetPool<int>::ClearForTests();
}

// Each thread marks the list it holds; a list lent to two threads at once shows the other's mark.
TEST(ListPoolTest, ThreadsNeverShareALentList) {
    ListPool<int>::ClearForTests();
    constexpr int threadCount = 4;
    // Each thread writes only its own slot, so the counters need no lock.
    std::vector<int> clashes(threadCount, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([t, &clashes] {
            for (int i = 0; i < 2000; ++i) {
                auto list = ListPool<int>::Get();
                list->push_back(t);
                // Yielding while the list is held gives the other threads a chance to borrow at
                // the worst moment.
                std::this_thread::yield();
                if (list->size() != 1 || list->front() != t) ++clashes[t];
                ListPool<int>::Release(std::move(list));
            }
        });
    }
    for (auto& thread : threads) thread.join();

    EXPECT_EQ(clashes, std::vector<int>(threadCount, 0));
    // At most four lists are out at once, so the pool should never have to make a fifth.
    EXPECT_LE(ListPool<int>::Count(), static_cast<size_t>(threadCount));
    ListPool<int>::ClearForTests();
}

}  // namespace
