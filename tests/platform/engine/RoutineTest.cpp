/*
 * Drives coroutine routines frame by frame and compares the trace they write with the frame
 * numbers expected. Start runs a routine up to its first wait, and each Step advances a frame in
 * which waits that are over get resumed. The cases cover the kinds of wait, nesting, stopping,
 * exceptions, ownership by a component and starts from different places within a frame. The last
 * one checks what the routines report to a loop that wants to sleep.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "EngineFixture.h"
#include "support/CaseName.h"

using namespace platform;

namespace {

class RoutineTest : public EngineFixture {
protected:
    // Filled by the routines through captured references, so its order is the order in which they
    // really ran.
    std::vector<std::string> trace;
    // The frame number seen by the routine step (1 for the first frame).
    std::string At(const std::string& what) { return what + "@" + std::to_string(Time::FrameCount()); }
};

}  // namespace

TEST_F(RoutineTest, StartRunsToTheFirstSuspensionAtOnce) {
    // A coroutine lambda keeps its captures in the closure object, not in the coroutine frame. The
    // closure is therefore a named local that outlives the steps; a temporary would leave the
    // routine with dangling captures after its first suspension.
    auto routine = [&]() -> Routine {
        trace.push_back(At("begin"));
        co_await NextFrame{};
        trace.push_back(At("after next frame"));
    };
    Routines::Instance().Start(routine());
    EXPECT_EQ(trace, (std::vector<std::string>{"begin@0"}));
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"begin@0", "after next frame@1"}));
    // A routine that has run to its end is dropped from the count in that same frame.
    EXPECT_EQ(Routines::Instance().Count(), 0u);
}

// The fixture's frames last 1/60 s, so 0.5 s is reached in frame 30 and not in frame 29. A wait of
// zero seconds still costs one frame: it begins in frame 30 and ends in frame 31.
TEST_F(RoutineTest, SecondsResumeInTheFirstFrameAtOrPastTheTime) {
    auto routine = [&]() -> Routine {
        co_await Seconds{0.5f};
        trace.push_back(At("half a second"));
        co_await Seconds{0.0f};
        trace.push_back(At("zero seconds"));
    };
    Routines::Instance().Start(routine());
    Step(29);
    EXPECT_TRUE(trace.empty());
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"half a second@30"}));
    Step();
    EXPECT_EQ(trace.back(), "zero seconds@31");
}

TEST_F(RoutineTest, UntilChecksItsPredicateEachFrame) {
    bool open = false;
    auto routine = [&]() -> Routine {
        co_await Until{[&] { return open; }};
        trace.push_back(At("open"));
    };
    Routines::Instance().Start(routine());
    Step(3);
    EXPECT_TRUE(trace.empty());
    // Set between frames, after frame 3, so frame 4 is the first whose check can see it.
    open = true;
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"open@4"}));
}

// The child's two waits end in frames 1 and 2. The parent goes on in frame 2 as well, so nesting
// adds no frame of its own; its own NextFrame then ends in frame 3.
TEST_F(RoutineTest, NestedChildRunsAtOnceAndParentResumesInTheFrameTheChildEnds) {
    auto child = [&]() -> Routine {
        trace.push_back(At("child begin"));
        co_await NextFrame{};
        co_await NextFrame{};
        trace.push_back(At("child end"));
    };
    auto routine = [&]() -> Routine {
        trace.push_back(At("parent begin"));
        co_await child();
        trace.push_back(At("parent after child"));
        co_await NextFrame{};
        trace.push_back(At("parent end"));
    };
    Routines::Instance().Start(routine());
    EXPECT_EQ(trace, (std::vector<std::string>{"parent begin@0", "child begin@0"}));
    Step(2);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"parent begin@0", "child begin@0", "child end@2", "parent after child@2"}));
    Step();
    EXPECT_EQ(trace.back(), "parent end@3");
}

TEST_F(RoutineTest, ChildThatNeverSuspendsLetsTheParentGoOnWithoutAFrame) {
    auto child = [&]() -> Routine {
        trace.push_back("child");
        // Makes the lambda a coroutine; without any co_ keyword it would be an ordinary function
        // that returns no Routine.
        co_return;
    };
    auto routine = [&]() -> Routine {
        co_await child();
        co_await child();
        trace.push_back(At("parent"));
    };
    Routines::Instance().Start(routine());
    EXPECT_EQ(trace, (std::vector<std::string>{"child", "child", "parent@0"}));
}

// The handle belongs to the outer routine, yet stopping it must also end the child that is
// actually suspended. The parent must not take the child's end for a normal one, so "parent
// resumed" never shows up in the trace.
TEST_F(RoutineTest, StopEndsTheRoutineAndItsNestedChild) {
    auto child = [&]() -> Routine {
        for (;;) {
            co_await NextFrame{};
            trace.push_back("child tick");
        }
    };
    auto routine = [&]() -> Routine {
        co_await child();
        trace.push_back("parent resumed");
    };
    auto handle = Routines::Instance().Start(routine());
    Step();
    EXPECT_EQ(trace.size(), 1u);
    EXPECT_TRUE(handle.Running());
    handle.Stop();
    Step(3);
    EXPECT_EQ(trace.size(), 1u);
    EXPECT_FALSE(handle.Running());
    EXPECT_EQ(Routines::Instance().Count(), 0u);
}

// The throw happens during Step, inside a child whose parent is waiting. It must not escape from
// Step, resume the parent or keep the routine started afterwards from running in the same frame.
TEST_F(RoutineTest, ExceptionInANestedChildEndsTheChainAndIsLogged) {
    auto child = [&]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("child failed");
    };
    auto routine = [&]() -> Routine {
        co_await child();
        trace.push_back("unreachable");
    };
    Routines::Instance().Start(routine());
    auto other = [&]() -> Routine {
        co_await NextFrame{};
        trace.push_back("other routine");
    };
    Routines::Instance().Start(other());
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"other routine"}));
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back().type, LogType::Exception);
    EXPECT_NE(logs.back().text.find("child failed"), std::string::npos);
}

// The routine loops forever and no handle is kept, so only the destruction of its component can
// end it. One tick is traced before Destroy and none in the two frames after it.
TEST_F(RoutineTest, DestroyingTheComponentStopsItsRoutines) {
    auto& object = Scene::Instance().CreateObject("root");
    auto& component = object.AddComponent<Component>();
    auto routine = [&]() -> Routine {
        for (;;) {
            co_await NextFrame{};
            trace.push_back("tick");
        }
    };
    component.RunRoutine(routine());
    Step();
    object.Destroy();
    Step(2);
    EXPECT_EQ(trace.size(), 1u);
}

// The inner routine is added while the routines are being stepped. It runs to its first wait at
// once, but the same pass must not resume it: "inner next" belongs to frame 2.
TEST_F(RoutineTest, StartingARoutineFromARoutineRunsItOnceInThatFrame) {
    auto inner = [&]() -> Routine {
        trace.push_back(At("inner begin"));
        co_await NextFrame{};
        trace.push_back(At("inner next"));
    };
    auto outer = [&]() -> Routine {
        co_await NextFrame{};
        Routines::Instance().Start(inner());
    };
    Routines::Instance().Start(outer());
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"inner begin@1"}));
    Step();
    EXPECT_EQ(trace.back(), "inner next@2");
}

namespace {

// Where inside frame 1 a routine is started: a frame hook of a step before the routine step, or a
// component's per-frame update.
struct StartPlace {
    const char* name;
    std::optional<FrameStep> hookStep;  // none: from a component's per-frame update
};

// Records when each of its waits ends.
class StartedInAFrame : public RoutineTest, public ::testing::WithParamInterface<StartPlace> {
protected:
    Routine Waits() {
        trace.push_back(At("begin"));
        co_await NextFrame{};
        trace.push_back(At("next frame"));
        co_await Seconds{0.0f};
        trace.push_back(At("zero seconds"));
        co_await Until{[] { return true; }};
        trace.push_back(At("until"));
    }
    // Starts Waits() once, in frame 1, at the place of the case.
    void StartInFirstFrame() {
        auto start = [this] {
            // The place is called in every frame, so the frame number picks frame 1 and started_
            // keeps it to a single start.
            if (Time::FrameCount() == 1 && !started_) {
                started_ = true;
                Routines::Instance().Start(Waits());
            }
        };
        // A case with a step registers a hook for it; a case without one puts a component into the
        // scene and starts from its OnFrame.
        if (GetParam().hookStep) {
            App::Instance().AddHook(*GetParam().hookStep, start);
        } else {
            Scene::Instance().CreateObject("starter").AddComponent<FrameCallback>().onFrame = start;
        }
    }

    struct FrameCallback : Component {
        std::function<void()> onFrame;
        void OnFrame() override { onFrame(); }
    };

private:
    bool started_ = false;
};

}  // namespace

// Each place comes before the routine step of frame 1, so that step already finds the new routine
// waiting. It must leave it alone, or "next frame" would be traced at frame 1. After that the
// three waits take one frame each: 2, 3 and 4.
TEST_P(StartedInAFrame, FirstResumptionIsInTheNextFrame) {
    StartInFirstFrame();
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"begin@1"}));
    Step(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"begin@1", "next frame@2", "zero seconds@3", "until@4"}));
}

INSTANTIATE_TEST_SUITE_P(Places, StartedInAFrame,
                         ::testing::Values(StartPlace{"EventsHook", FrameStep::Events},
                                           StartPlace{"MainThreadQueueHook", FrameStep::MainThreadQueue},
                                           StartPlace{"FixedStepsHook", FrameStep::FixedSteps},
                                           StartPlace{"ComponentsHook", FrameStep::Components},
                                           StartPlace{"ComponentUpdate", std::nullopt}),
                         CaseName());

// The window's loop sleeps unless a routine has work for the next frame: a loop that waits a frame
// at one place again and again, or a wait on a condition, only polls; a timed wait tells when it
// is due.
TEST_F(RoutineTest, OnlyRoutinesWithWorkForTheNextFrameKeepTheLoopBusy) {
    auto& routines = Routines::Instance();
    bool open = false;
    // Three waits at three different places in the code, so each counts as work and not as
    // polling. The third Step ends the routine, and nothing is left to be busy with.
    auto steps = [&]() -> Routine {
        co_await NextFrame{};
        co_await NextFrame{};
        co_await NextFrame{};
    };
    routines.Start(steps());
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(routines.Busy()) << "step " << frame;
        Step();
    }
    EXPECT_FALSE(routines.Busy());

    auto poll = [&]() -> Routine {
        while (!open) co_await NextFrame{};
        trace.push_back(At("open"));
    };
    routines.Start(poll());
    EXPECT_TRUE(routines.Busy()) << "the first wait is not yet a poll";
    Step();
    // The loop has come back to the same co_await, which now counts as polling. The routine is
    // still resumed every frame; it just no longer keeps the loop awake.
    EXPECT_FALSE(routines.Busy());
    Step(5);
    EXPECT_FALSE(routines.Busy());
    open = true;
    Step();
    // Three frames for the first routine, then 1 + 5 + 1 for this one, make frame 10.
    EXPECT_EQ(trace, (std::vector<std::string>{"open@10"}));

    // open is true by now, so the predicate is false and the routine stays suspended for the rest
    // of the test. It adds neither work nor a due time to the checks below.
    auto condition = [&]() -> Routine { co_await Until{[&] { return !open; }}; };
    routines.Start(condition());
    EXPECT_FALSE(routines.Busy());
    EXPECT_FALSE(routines.NextDue().has_value());

    auto timed = [&]() -> Routine {
        co_await Seconds{0.5f};
        co_await Seconds{0.25f};
    };
    routines.Start(timed());
    EXPECT_FALSE(routines.Busy());
    ASSERT_TRUE(routines.NextDue().has_value());
    EXPECT_NEAR(*routines.NextDue(), 0.5, 1e-6);
    Step(6);
    // NextDue gives the time left, not a point in time: 6 frames of 1/60 s take 0.1 s off 0.5 s.
    EXPECT_NEAR(*routines.NextDue(), 0.4, 1e-6);
    Step(24);
    EXPECT_NEAR(*routines.NextDue(), 0.25, 1e-6) << "the second wait, begun in the frame the first ended";
}
