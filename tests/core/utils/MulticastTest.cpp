/*
 * Checks the order, the lifetime of subscriptions and changes made during a call in an event whose
 * tokens own their handlers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/utils/Multicast.h"

namespace Utils {
namespace {

TEST(MulticastTest, InvokesASnapshotOfItsHandlersInOrder) {
    Multicast<int> event;
    std::vector<std::string> calls;
    Multicast<int>::Token late;
    auto a = event.Add([&](int v) {
        calls.push_back("a" + std::to_string(v));
        // The token is kept outside the lambda, or the new subscription would end as soon as the
        // handler returned.
        late = event.Add([&](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    auto b = event.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"})) << "a handler added during the walk waits";
    a.Reset();
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b2", "late2"}));
}

TEST(MulticastTest, TokensUnsubscribeWhenDroppedOrMoved) {
    Multicast<> event;
    int calls = 0;
    {
        auto scoped = event.Add([&] { ++calls; });
        EXPECT_TRUE(scoped.Active());
    }
    EXPECT_FALSE(event.HasHandlers());
    auto moved = event.Add([&] { ++calls; });
    Multicast<>::Token kept = std::move(moved);
    // A token that was moved from owns nothing, so resetting it must leave the subscription held
    // by kept alone.
    moved.Reset();
    event.Invoke();
    EXPECT_EQ(calls, 1);
    kept = event.Add([&] { calls += 10; });  // the old subscription goes
    event.Invoke();
    EXPECT_EQ(calls, 11);
}

TEST(MulticastTest, OwnerMayGoDuringAnInvoke) {
    auto event = std::make_unique<Multicast<>>();
    int after = 0;
    // The handler destroys the event in the middle of its own Invoke. The second handler is
    // skipped, and both tokens must still reset cleanly afterwards.
    auto first = event->Add([&] { event.reset(); });
    auto second = event->Add([&] { ++after; });
    event->Invoke();
    EXPECT_EQ(after, 0) << "handlers of a destroyed multicast are not called";
    first.Reset();
    second.Reset();
}

}  // namespace
}  // namespace Utils
