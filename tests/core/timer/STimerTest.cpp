/*
 * Checks STimer by driving it with hand-picked steps instead of a real clock. The table cases
 * share one walk: arm fills a TimerRun, each Update lets the listeners append to its step text,
 * and the texts are compared with the expected list, so both firing and order are covered. An
 * optional hook changes timers between updates, while changes during an update come from the
 * listeners themselves. Separate tests cover the operations that take a key, Clear, and the
 * destruction of a very long list.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/timer/STimer.h"
#include "support/CaseName.h"

namespace Utils {
namespace {

// Each case arms timers, steps them and lists, per step, the listeners that ran in order.
struct TimerRun {
    STimer timer;
    std::string step;

    // The listener keeps a pointer to this TimerRun, so the run must stay at the same address
    // while its timers are armed.
    std::function<void()> Fire(std::string name) {
        return [this, name] { Note(name); };
    }
    void Note(const std::string& text) { step += (step.empty() ? "" : " ") + text; }
};

struct TimerCase {
    const char* name;
    std::function<void(TimerRun&)> arm;
    std::vector<float> steps;
    // Needs one entry for each of the steps, an empty string where nothing fires, because the two
    // lists are compared whole.
    std::vector<std::string> fired;  // per step; "!" marks an exception out of Update
    int count;                       // after the last step
    std::function<void(TimerRun&, size_t step)> afterStep = nullptr;
};

class STimerCaseTest : public ::testing::TestWithParam<TimerCase> {};

TEST_P(STimerCaseTest, Fires) {
    const TimerCase& c = GetParam();
    TimerRun run;
    c.arm(run);
    std::vector<std::string> fired;
    for (size_t i = 0; i < c.steps.size(); ++i) {
        run.step.clear();
        try {
            run.timer.Update(c.steps[i]);
        } catch (const std::runtime_error&) {
            // The mark is appended to whatever was noted before the throw, as in "a !", and the
            // loop goes on so later steps show whether the timer still works.
            run.Note("!");
        }
        fired.push_back(run.step);
        if (c.afterStep) c.afterStep(run, i);
    }
    EXPECT_EQ(fired, c.fired);
    EXPECT_EQ(run.timer.Count(), c.count);
}

std::string PassText(float seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", seconds);
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, STimerCaseTest,
    ::testing::Values(TimerCase{"OneShotLeavesTheListBeforeItsListenerRuns",
                                [](TimerRun& r) {
                                    // The counted time goes 0.4, 0.8, 1.2 and passes 1.0 on the
                                    // third step. The listener queries the timer from inside its
                                    // own last run, which shows that removal comes first.
                                    r.timer.SetTimer(
                                        1.0f,
                                        [&r] {
                                            r.Note("a count=" + std::to_string(r.timer.Count()) +
                                                   (r.timer.HasTimer("a") ? " listed" : " gone"));
                                        },
                                        "a");
                                },
                                {0.4f, 0.4f, 0.4f},
                                {"", "", "a count=0 gone"},
                                0},
                      TimerCase{"EndlessFiresOncePerStepAndCarriesTheOvershoot",
                                [](TimerRun& r) {
                                    // A repeat count of 0 means no end. The step of 2.5 fires once
                                    // and leaves 2.5 - 1.0 = 1.5, so even a step of 0 fires again
                                    // and leaves 0.5; adding 0.4 gives 0.9, short of the interval.
                                    // The interval is taken off before the listener runs, since
                                    // the listener already reads the remainder.
                                    r.timer.SetTimer(
                                        1.0f, [&r] { r.Note("e@" + PassText(r.timer.GetPassTime("e"))); }, "e", 0);
                                },
                                {2.5f, 0.0f, 0.4f},
                                {"e@1.50", "e@0.50", ""},
                                1},
                      TimerCase{"ZeroIntervalWaitsForItsSecondStep",
                                [](TimerRun& r) { r.timer.SetTimer(0, r.Fire("z")); },
                                {0.1f, 0.1f, 0.1f},
                                {"", "z", ""},
                                0},
                      TimerCase{"CountedTimerEndsAfterItsRuns",
                                [](TimerRun& r) { r.timer.SetTimer(0.5f, r.Fire("c"), std::nullopt, 3); },
                                {0.5f, 0.5f, 0.5f, 0.5f},
                                {"c", "c", "c", ""},
                                0},
                      TimerCase{"RearmingALiveKeyRestartsItInItsPlace",
                                [](TimerRun& r) {
                                    r.timer.SetTimer(0.1f, r.Fire("a"), "a", 0);
                                    r.timer.SetTimer(1.0f, r.Fire("H"), "HandleHint", 0);
                                    r.timer.SetTimer(0.1f, r.Fire("b"), "b", 0);
                                },
                                {0.5f, 0.5f, 0.3f},
                                {"a b", "a b", "a H2 b"},
                                3,
                                [](TimerRun& r, size_t step) {
                                    // H has counted 0.5 when H2 replaces it with an interval of
                                    // 0.8. Had that time been kept, the second step would reach
                                    // 1.0 and fire; instead H2 counts 0.5, then 0.8 on the third
                                    // step. It runs between a and b because it keeps H's place.
                                    if (step == 0) r.timer.SetTimer(0.8f, r.Fire("H2"), "HandleHint", 0);
                                }},
                      TimerCase{"RearmingKeepsThePause",
                                [](TimerRun& r) { r.timer.SetTimer(1.0f, r.Fire("H"), "HandleHint", 0); },
                                {0.5f, 1.0f, 0.5f},
                                {"", "", "H2"},
                                1,
                                [](TimerRun& r, size_t step) {
                                    if (step == 0) {
                                        r.timer.PauseTimerByKey("HandleHint");
                                        // Re-arming a paused key does not wake it: the step of 1.0
                                        // exceeds the new interval of 0.5, yet nothing fires until
                                        // the key is resumed.
                                        r.timer.SetTimer(0.5f, r.Fire("H2"), "HandleHint", 0);
                                    }
                                    if (step == 1) r.timer.ResumeTimerByKey("HandleHint");
                                }},
                      TimerCase{"TimerArmedByAListenerFirstStepsInTheNextUpdate",
                                [](TimerRun& r) {
                                    r.timer.SetTimer(0.5f, [&r] {
                                        r.Note("a");
                                        // The interval of 0.1 is shorter than the current step of
                                        // 0.5, yet n waits for the next Update: a walk does not
                                        // step timers armed during it.
                                        r.timer.SetTimer(0.1f, r.Fire("n"));
                                    });
                                },
                                {0.5f, 0.5f},
                                {"a", "n"},
                                0},
                      TimerCase{"ListenerArmsItsOwnKeyOnItsLastRun",
                                [](TimerRun& r) {
                                    r.timer.SetTimer(
                                        0.5f,
                                        [&r] {
                                            r.Note("k");
                                            // The old k has left the list by now, so this arms a
                                            // new timer rather than restarting one that is about
                                            // to end.
                                            r.timer.SetTimer(0.5f, r.Fire("k2"), "k");
                                        },
                                        "k");
                                },
                                {0.5f, 0.5f, 0.5f},
                                {"k", "k2", ""},
                                0},
                      TimerCase{"RemovingATimerArmedInTheSameWalkMeansItNeverRuns",
                                [](TimerRun& r) {
                                    r.timer.SetTimer(0.5f, [&r] {
                                        r.Note("a");
                                        r.timer.SetTimer(0.1f, r.Fire("w"), "w");
                                    });
                                    r.timer.SetTimer(0.5f, [&r] {
                                        // Both one-shots have left the list, and w is not counted
                                        // while the walk that armed it is still running, so the
                                        // count is 0 before and after the removal. RemoveTimer
                                        // must still find w, or it would fire in the second step.
                                        r.Note("b count=" + std::to_string(r.timer.Count()));
                                        r.timer.RemoveTimer("w");
                                        r.Note("count=" + std::to_string(r.timer.Count()));
                                    });
                                },
                                {0.5f, 0.5f},
                                {"a b count=0 count=0", ""},
                                0},
                      TimerCase{"ListenerRemovesALaterTimerAfterLeavingTheListItself",
                                [](TimerRun& r) {
                                    r.timer.SetTimer(0.5f, [&r] {
                                        r.Note("a");
                                        // b is due in this same step; removing it must stop it
                                        // without breaking the walk, which goes on to c. The
                                        // remaining count of 1 is the endless c.
                                        r.timer.RemoveTimer("b");
                                    });
                                    r.timer.SetTimer(0.5f, r.Fire("b"), "b");
                                    r.timer.SetTimer(0.5f, r.Fire("c"), "c", 0);
                                },
                                {0.5f},
                                {"a c"},
                                1},
                      TimerCase{"ListenerClearsTheTimerAndArmsAgain",
                                [](TimerRun& r) {
                                    r.timer.SetTimer(
                                        0.5f,
                                        [&r] {
                                            r.Note("a");
                                            // Drops a itself and the due b in mid-walk, while n,
                                            // armed afterwards, survives and runs in the next
                                            // step.
                                            r.timer.Clear();
                                            r.timer.SetTimer(0.5f, r.Fire("n"));
                                        },
                                        "a", 0);
                                    r.timer.SetTimer(0.5f, r.Fire("b"), "b", 0);
                                },
                                {0.5f, 0.5f},
                                {"a", "n"},
                                0},
                      TimerCase{"ThrowingListenerLeavesItUnlocked",
                                [](TimerRun& r) {
                                    r.timer.SetTimer(0.5f, [&r] {
                                        r.Note("a");
                                        // n is armed while the walk is running, then the exception
                                        // leaves Update. It still fires in the next step, so the
                                        // walk's state must be put back on the exception path too.
                                        r.timer.SetTimer(0.5f, r.Fire("n"));
                                        throw std::runtime_error("listener");
                                    });
                                },
                                {0.5f, 0.5f},
                                {"a !", "n"},
                                0},
                      TimerCase{"EmptyTimerIgnoresAnyDelta", [](TimerRun&) {}, {-1.0f, 0.0f, 1e9f}, {"", "", ""}, 0}),
    CaseName());

TEST(STimerTest, KeyedOperations) {
    STimer timer;
    int fired = 0;
    timer.SetTimer(
        1.0f, [&] { ++fired; }, "k", 0);
    timer.Update(0.25f);
    EXPECT_FLOAT_EQ(timer.GetLeftTime("k"), 0.75f);
    timer.SetInterval("k", 2.0f);
    EXPECT_FLOAT_EQ(timer.GetPassTime("k"), 0.25f) << "a new interval keeps the counted time";
    timer.ReClock("k");
    EXPECT_EQ(timer.GetPassTime("k"), 0);
    timer.SetPassTime("k", 1.5f);
    timer.PauseTimerByKey("k");
    timer.Update(1.0f);
    EXPECT_FLOAT_EQ(timer.GetPassTime("k"), 1.5f) << "paused: skipped, counted time kept";
    timer.ResumeTimerByKey("k");
    // Only 1.5 of the 2.0 interval is counted, so an Update of 0 would not fire by itself; the run
    // has to come from CallTimer.
    timer.CallTimer("k");
    timer.Update(0);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timer.GetRunIndex("k"), 1);
    EXPECT_TRUE(timer.HasTimer("k"));
    timer.RemoveTimer("k");
    EXPECT_FALSE(timer.HasTimer("k"));
    EXPECT_EQ(timer.Count(), 0);

    // Unknown keys are silent.
    timer.RemoveTimer("none");
    timer.PauseTimerByKey("none");
    timer.CallTimer("none");
    EXPECT_EQ(timer.GetPassTime("none"), 0);
    EXPECT_EQ(timer.GetLeftTime("none"), 0);
    EXPECT_EQ(timer.GetRunIndex("none"), 0);
}

TEST(STimerTest, ClearDisposesEveryListedTimer) {
    STimer timer;
    int fired = 0;
    for (int i = 0; i < 3; ++i)
        timer.SetTimer(
            0.1f, [&] { ++fired; }, "k" + std::to_string(i), 0);
    timer.SetTimer(0.1f, [&] { ++fired; });
    timer.Clear();
    EXPECT_EQ(timer.Count(), 0);
    EXPECT_FALSE(timer.HasTimer("k1"));
    timer.Update(1.0f);
    EXPECT_EQ(fired, 0);
    // The key is free again after Clear, and the new timer is the only one to fire.
    timer.SetTimer(
        0.1f, [&] { ++fired; }, "k1");
    timer.Update(1.0f);
    EXPECT_EQ(fired, 1);
}

// Passes by surviving: a list in which each node's destructor destroys the next would nest 200000
// calls and could exhaust the stack. The timers are endless and are not stepped, so all are still
// listed at reset.
TEST(STimerTest, ManyTimersAreFreedWithoutDeepRecursion) {
    auto timer = std::make_unique<STimer>();
    for (int i = 0; i < 200000; ++i)
        timer->SetTimer(
            1.0f, [] {}, std::nullopt, 0);
    timer.reset();
}

}  // namespace
}  // namespace Utils
