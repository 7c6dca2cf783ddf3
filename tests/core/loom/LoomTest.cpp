/*
 * Checks that actions queued from any thread run later on the frame loop, in a fixed order. Tests
 * queue closures through Loom, step the app with Frame, and compare the journal of names and frame
 * numbers that the closures wrote. Immediate actions run in the next frame, ahead of delayed ones,
 * and delayed ones wait for the engine time to reach their due time. Scene, app and clock are
 * process-wide, so each test starts and ends with a reset.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/loom/Loom.h"
#include "platform/engine/App.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

using MobileApp::Loom;

namespace {

class LoomTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        platform::Scene::Instance().ResetForTests();
        platform::App::Instance().ResetForTests();
        platform::Time::ResetForTests();
    }
    // Frames of exactly 0.5 s, so due times fall on frames.
    static void Frame() { platform::App::Instance().Frame(0.5f); }
    // Builds an action that writes its name and the frame it ran in, such as "a@1", so one
    // comparison checks both order and timing.
    std::function<void()> Mark(std::string name) {
        return [this, name] { ran.push_back(name + "@" + std::to_string(platform::Time::FrameCount())); };
    }

    std::vector<std::string> ran;
};

TEST_F(LoomTest, CurrentCreatesOneLoomObjectOnFirstUse) {
    Loom& first = Loom::Current();
    EXPECT_EQ(&Loom::Current(), &first);
    ASSERT_NE(platform::Scene::Instance().Find("Loom"), nullptr);
    EXPECT_EQ(platform::Scene::Instance().Find("Loom")->GetComponent<Loom>(), &first);
}

TEST_F(LoomTest, AnActionQueuedInAFrameRunsInTheNextFrame) {
    Loom::QueueOnMainThread(Mark("before"));
    Frame();  // frame 1
    // An action queued by a running action must wait for the following frame, so "nested" lands in
    // frame 3 and not in frame 2.
    Loom::QueueOnMainThread([this] {
        ran.push_back("inside@" + std::to_string(platform::Time::FrameCount()));
        Loom::QueueOnMainThread(Mark("nested"));
    });
    Frame();
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"before@1", "inside@2", "nested@3"}));
}

TEST_F(LoomTest, ActionsFromOtherThreadsRunInTheOrderTheyWereQueued) {
    // Creates the Loom object on the test's own thread, so the workers only have to queue.
    Loom::Current();
    std::thread([this] {
        Loom::QueueOnMainThread(Mark("a"));
        // Joining each thread before the next one starts makes the queue order certain.
        Loom::QueueOnMainThread(Mark("b"));
    }).join();
    std::thread([this] { Loom::QueueOnMainThread(Mark("c")); }).join();
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"a@1", "b@1", "c@1"}));
}

TEST_F(LoomTest, DelayedItemsRunWhenDueInQueueOrderAfterTheImmediateOnes) {
    Loom::QueueOnMainThread(Mark("late"), 1.5f);   // due at 1.5 s: frame 3
    Loom::QueueOnMainThread(Mark("early"), 0.5f);  // due at 0.5 s: frame 1, exactly
    // A negative delay is due at once but still counts as delayed: it runs after "now", and after
    // "early" because due items keep their queue order, not their due-time order.
    Loom::QueueOnMainThread(Mark("overdue"), -1.0f);
    Loom::QueueOnMainThread(Mark("now"));
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"now@1", "early@1", "overdue@1", "late@3"}));
}

TEST_F(LoomTest, AnImmediateActionRunsBeforeADelayedOneQueuedEarlier) {
    Frame();
    Frame();
    Frame();
    Frame();  // 2 s
    // Queued at 2 s, so due at 2.5 s, which is frame 5. The immediate action runs in that same
    // frame and goes first although it was queued second.
    Loom::QueueOnMainThread(Mark("delayed"), 0.5f);
    Loom::QueueOnMainThread(Mark("immediate"));
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"immediate@5", "delayed@5"}));
}

TEST_F(LoomTest, EqualDelayedItemsAreBothRunAndBothRemoved) {
    int runs = 0;
    auto count = [&runs] { ++runs; };
    Loom::QueueOnMainThread(count, 0.5f);
    Loom::QueueOnMainThread(count, 0.5f);
    Frame();
    // A second frame would push the count past 2 if either of the equal items had stayed in the
    // list.
    Frame();
    EXPECT_EQ(runs, 2);
}

TEST_F(LoomTest, AFailingActionDoesNotCostTheOthersTheirRun) {
    // The exception must not leave the frame: the action behind it still runs in frame 1.
    Loom::QueueOnMainThread([] { throw std::runtime_error("broken action"); });
    Loom::QueueOnMainThread(Mark("next"));
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"next@1"}));
}

}  // namespace
