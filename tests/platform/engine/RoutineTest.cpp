#include <gtest/gtest.h>

#include "EngineFixture.h"

using namespace platform;

namespace {

class RoutineTest : public EngineFixture {
protected:
    std::vector<std::string> trace;
    // The frame number seen by the routine step (1 for the first frame).
    std::string At(const std::string& what) { return what + "@" + std::to_string(Time::FrameCount()); }
};

}  // namespace

TEST_F(RoutineTest, StartRunsToTheFirstSuspensionAtOnce) {
    auto routine = [&]() -> Routine {
        trace.push_back(At("begin"));
        co_await NextFrame{};
        trace.push_back(At("after next frame"));
    };
    Routines::Instance().Start(routine());
    EXPECT_EQ(trace, (std::vector<std::string>{"begin@0"}));
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"begin@0", "after next frame@1"}));
    EXPECT_EQ(Routines::Instance().Count(), 0u);
}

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
    open = true;
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"open@4"}));
}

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
