/*
 * Pins down the order in which one engine frame does its work, and how components join, fail,
 * pause and leave during it. Components and hooks append short labels to a shared trace, a test
 * steps the engine, and the trace is compared with the exact list expected. Creation is traced as
 * well, so tests often clear the trace after their setup to keep only what the frame itself did.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

using namespace platform;

namespace {

// Shared by all tests here, so the fixture's SetUp has to empty it before each one.
std::vector<std::string> trace;

// Appends its label and the name of the hook on each call, which shows both the order of hooks and
// the order of components.
struct Recorder : Component {
    explicit Recorder(std::string label) : name(std::move(label)) {}
    void OnCreate() override { trace.push_back(name + ".create"); }
    void OnFirstFrame() override { trace.push_back(name + ".first"); }
    void OnFrame() override { trace.push_back(name + ".frame"); }
    void OnFixedStep() override { trace.push_back(name + ".fixed"); }
    void OnPause(bool paused) override { trace.push_back(name + (paused ? ".pause" : ".resume")); }
    void OnQuit() override { trace.push_back(name + ".quit"); }
    std::string name;
};

struct Thrower : Component {
    void OnFrame() override { throw std::runtime_error("boom"); }
};

class FrameOrder : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        trace.clear();
    }
};

}  // namespace

TEST_F(FrameOrder, StepsRunInTheFixedOrder) {
    auto& app = App::Instance();
    app.AddHook(FrameStep::Events, [] { trace.push_back("events"); });
    app.AddHook(FrameStep::MainThreadQueue, [] { trace.push_back("queue"); });
    app.AddHook(FrameStep::Routines, [] { trace.push_back("routines"); });
    app.AddHook(FrameStep::Tweens, [] { trace.push_back("tweens"); });
    app.AddHook(FrameStep::Disposal, [] { trace.push_back("disposal"); });
    auto& object = Scene::Instance().CreateObject("root");
    object.AddComponent<Recorder>("a");
    auto& b = object.AddComponent<Recorder>("b");
    // The lambda must capture nothing: it is a temporary that is gone after this statement, while
    // the coroutine lives on and would read dead captures. Waiting before the first push keeps
    // "routine" out of the trace until a frame resumes it.
    b.RunRoutine([]() -> Routine {
        for (;;) {
            co_await NextFrame{};
            trace.push_back("routine");
        }
    }());
    Scene::Instance().DeferDisposal([] { trace.push_back("disposed"); });
    trace.clear();

    Step();
    // Each hook comes after the engine's own work in its step, so "routine" precedes "routines"
    // and "disposed" precedes "disposal". One component gets both its first-frame and its frame
    // call before the next has its turn. There is no fixed step yet, as 1/60 s is less than 1/50
    // s.
    EXPECT_EQ(trace, (std::vector<std::string>{"events", "queue", "a.first", "a.frame", "b.first", "b.frame", "routine",
                                               "routines", "tweens", "disposed", "disposal"}));
    trace.clear();
    // Two frames of 1/60 s make one fixed step of 1/50 s, run before the component updates.
    Step();
    // About 0.033 s have gathered, enough for one step of 0.02 s. The first-frame calls and the
    // deferred disposal are gone because they run only once.
    EXPECT_EQ(trace, (std::vector<std::string>{"events", "queue", "a.fixed", "b.fixed", "a.frame", "b.frame", "routine",
                                               "routines", "tweens", "disposal"}));
}

TEST_F(FrameOrder, FixedStepsFollowTheAccumulator) {
    Scene::Instance().CreateObject("root").AddComponent<Recorder>("a");
    Step(60);
    // One second of frames holds exactly fifty fixed steps of 1/50 s (give or take the float sum).
    auto fixed = std::count(trace.begin(), trace.end(), "a.fixed");
    EXPECT_GE(fixed, 49);
    EXPECT_LE(fixed, 50);
}

TEST_F(FrameOrder, ComponentAddedAtRunTimeIsCreatedDuringTheAddAndStartsNextFrame) {
    auto& object = Scene::Instance().CreateObject("root");
    struct Adder : Component {
        void OnFrame() override {
            if (!added) {
                added = true;
                trace.push_back("adding");
                // Adds to the object while the frame is still going through its components. The
                // new one is created inside the call, but its first frame must wait for the next
                // step.
                Object().AddComponent<Recorder>("late");
                trace.push_back("added");
            }
        }
        bool added = false;
    };
    object.AddComponent<Adder>();
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"adding", "late.create", "added"}));
    trace.clear();
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"late.first", "late.frame"}));
}

TEST_F(FrameOrder, AnExceptionIsLoggedAndTheFrameCarriesOn) {
    auto& object = Scene::Instance().CreateObject("root");
    object.AddComponent<Thrower>();
    // Placed behind the thrower on the same object, so its entries show that the exception cost
    // the thrower's call alone.
    object.AddComponent<Recorder>("after");
    trace.clear();
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"after.first", "after.frame"}));
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back().type, LogType::Exception);
    EXPECT_NE(logs.back().text.find("boom"), std::string::npos);
}

TEST_F(FrameOrder, PauseQuitAndDeferredDestruction) {
    auto& app = App::Instance();
    auto& object = Scene::Instance().CreateObject("root");
    object.AddComponent<Recorder>("a");
    Step();
    trace.clear();

    app.Pause(true);
    app.Pause(true);  // no second pause without a resume
    app.Pause(false);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.pause", "a.resume"}));

    trace.clear();
    object.Destroy();
    Step();
    // The destroyed object gets no further frame call, and after this step it can no longer be
    // found.
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(Scene::Instance().Find("root"), nullptr);

    Scene::Instance().CreateObject("other").AddComponent<Recorder>("b");
    trace.clear();
    Scene::Instance().Quit();
    // Only the live object hears of the quit; the destroyed "a" leaves no entry.
    EXPECT_EQ(trace, (std::vector<std::string>{"b.quit"}));
}

TEST_F(FrameOrder, PointerEventsPushedBeforeAFrameAreThatFramesEvents) {
    std::vector<PointerPhase> seen;
    // Input::Events is read from within the Events step, when it holds the events of the current
    // frame.
    App::Instance().AddHook(FrameStep::Events, [&] {
        for (auto& e : Input::Events()) seen.push_back(e.phase);
    });
    Input::Push({PointerPhase::Down, 10, 20});
    Input::Push({PointerPhase::Move, 15, 25});
    Step();
    EXPECT_EQ(seen, (std::vector<PointerPhase>{PointerPhase::Down, PointerPhase::Move}));
    EXPECT_TRUE(Input::PointerDown());
    // The position is that of the latest event, the move to 15, not that of the press at 10.
    EXPECT_FLOAT_EQ(Input::PointerX(), 15);

    // Losing focus mid-press delivers the end of the touch.
    seen.clear();
    Input::Cancel();
    Step();
    EXPECT_EQ(seen, (std::vector<PointerPhase>{PointerPhase::Up}));
    EXPECT_FALSE(Input::PointerDown());
    seen.clear();
    // With no pointer down there is no touch to end, so a second Cancel must produce no event.
    Input::Cancel();
    Step();
    EXPECT_TRUE(seen.empty());
}
