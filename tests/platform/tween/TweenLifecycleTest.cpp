/*
 * Checks when a tween's callbacks run, and in what order, as it completes, is killed, throws or is
 * moved by hand. Linear tweens write to floats while callbacks append names to a shared event
 * list, so each test steps the manager and then compares values and the exact event sequence.
 * Several tests change tweens from inside a setter or callback, while the manager is still in the
 * middle of an update.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/tween/TweenFixture.h"

namespace platform {
namespace {

class TweenLifecycleTest : public TweenFixture {
protected:
    std::vector<std::string> events;
    float value = 0;

    // Without a target the tween drives the member value. The lambdas keep a raw pointer, so a
    // target must outlive the updates that reach the tween.
    std::shared_ptr<FloatTween> Linear(float end, float duration, float* target = nullptr) {
        float* out = target ? target : &value;
        auto tween = Tweens::To([out] { return *out; }, [out](float v) { *out = v; }, end, duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }
    // Uses up both callback slots: a later OnComplete replaces the one set here, as the throwing
    // test relies on.
    void Record(const std::shared_ptr<Tween>& tween, const std::string& name) {
        tween->OnComplete([this, name] { events.push_back(name + " complete"); });
        tween->OnKill([this, name] { events.push_back(name + " kill"); });
    }
};

TEST_F(TweenLifecycleTest, NaturalEndRunsCompletionThenKill) {
    auto tween = Linear(10, 1);
    Record(tween, "t");
    EXPECT_EQ(TweenManager::Instance().Count(), 1u);
    Step(0.5f, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"t complete", "t kill"}));
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(TweenManager::Instance().Count(), 0u);
}

TEST_F(TweenLifecycleTest, KillStopsWithoutCompletingAndIsIdempotent) {
    auto tween = Linear(10, 1);
    Record(tween, "t");
    Step(0.5f);
    tween->Kill();
    tween->Kill();
    Step(1);
    EXPECT_EQ(events, (std::vector<std::string>{"t kill"}));
    // Half of the 1 s duration has passed, so the linear value is 5 of 10, and the further second
    // must not change it.
    EXPECT_EQ(value, 5) << "left where it was";
    EXPECT_FALSE(tween->IsComplete());
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenLifecycleTest, CallsOnADeadTweenDoNothing) {
    auto tween = Linear(10, 1);
    tween->Kill();
    bool called = false;
    // Callbacks registered after death must not fire, not even from the second Kill below.
    tween->OnComplete([&] { called = true; }).OnKill([&] { called = true; }).SetDelay(2).SetLoops(3);
    tween->SetEase(Ease::InQuad);
    tween->Goto(0.5f, true);
    tween->Kill();
    Step(1);
    EXPECT_FALSE(called);
    EXPECT_EQ(value, 0);
}

TEST_F(TweenLifecycleTest, CallbacksHoldingTheirOwnTweenAreReleased) {
    std::weak_ptr<Tween> watch;
    {
        auto tween = Linear(10, 1);
        // The tween owns a callback that owns the tween, a cycle that shared_ptr cannot free by
        // itself. It breaks only if the callbacks are dropped when the tween ends.
        tween->OnComplete([tween] { (void)tween; });
        auto killed = Linear(10, 1);
        killed->OnKill([killed] { (void)killed; });
        killed->Kill();
        // Once this scope closes no local handle is left, so after the final step only an unbroken
        // cycle could keep the watched tween alive.
        watch = tween;
    }
    Step(1);
    EXPECT_TRUE(watch.expired());
}

TEST_F(TweenLifecycleTest, SetterKillingItsOwnTween) {
    // Declared before it is assigned so that the setter can capture it by reference; the setter
    // first runs in Step, when it is already filled.
    std::shared_ptr<FloatTween> tween;
    int writes = 0;
    tween = Tweens::To([] { return 0.0f; },
                       [&](float) {
                           ++writes;
                           tween->Kill();
                       },
                       1.0f, 1);
    Record(tween, "t");
    Step(0.5f, 3);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"t kill"}));
}

TEST_F(TweenLifecycleTest, CompletionKillingAnotherRunningTween) {
    float other = 0;
    auto first = Linear(1, 0.5f);
    auto second = Linear(10, 1, &other);
    Record(second, "second");
    first->OnComplete([&] { second->Kill(); });
    Step(0.5f);
    // Taken after the kill, so the test does not depend on whether the second tween was written
    // before the first one completed.
    const float frozen = other;
    Step(0.5f, 2);
    EXPECT_EQ(other, frozen);
    EXPECT_EQ(events, (std::vector<std::string>{"second kill"}));
}

TEST_F(TweenLifecycleTest, KillingALaterTweenDuringTheSameUpdate) {
    float other = 0;
    std::shared_ptr<FloatTween> victim;
    // The killer is made first and therefore updated first. Its setter kills the victim again on
    // the next write, which must not add a second kill event.
    auto killer = Tweens::To([] { return 0.0f; }, [&](float) { victim->Kill(); }, 1.0f, 1);
    victim = Linear(10, 1, &other);
    Record(victim, "victim");
    Step(0.5f, 3);
    EXPECT_EQ(other, 0) << "killed before its turn came";
    EXPECT_EQ(events, (std::vector<std::string>{"victim kill"}));
    EXPECT_TRUE(killer->IsComplete());
}

TEST_F(TweenLifecycleTest, TweenMadeInACallbackStartsOnTheNextUpdate) {
    float other = 0;
    std::shared_ptr<FloatTween> made;
    auto tween = Linear(1, 0.5f);
    tween->OnKill([&] { made = Linear(10, 1, &other); });
    // The first tween ends here and its kill callback makes the new one in mid-update. The next
    // 0.5 s is half of that tween's duration, hence 5.
    Step(0.5f);
    ASSERT_TRUE(made);
    EXPECT_EQ(other, 0) << "not advanced by the update that made it";
    Step(0.5f);
    EXPECT_FLOAT_EQ(other, 5);
}

TEST_F(TweenLifecycleTest, CompletionMayClearItsOwnCallbacks) {
    auto tween = Linear(1, 1);
    tween->OnComplete([&] {
        // Clears the slot of the callback that is running. The captures are still used on the
        // following lines, so the running function must stay alive until it returns.
        tween->OnComplete(nullptr);
        tween->OnKill(nullptr);
        events.push_back("complete");
    });
    Step(1);
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
}

TEST_F(TweenLifecycleTest, ThrowingCallbackIsReportedAndTheOthersCarryOn) {
    std::vector<std::string> reported;
    TweenManager::Instance().SetErrorHandler([&](std::exception_ptr error, const char* where) {
        try {
            // An exception_ptr can only be inspected by rethrowing it.
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            reported.push_back(std::string(where) + ": " + e.what());
        }
    });
    float other = 0;
    auto bad = Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("setter"); }, 1.0f, 1);
    Record(bad, "bad");
    // Replaces the recorded completion, which is why the events hold only the kill. The setter's
    // exception does not keep the tween from completing in the same step.
    bad->OnComplete([] { throw std::runtime_error("complete"); });
    auto good = Linear(10, 1, &other);
    Step(1);
    EXPECT_EQ(other, 10);
    EXPECT_FALSE(bad->IsActive());
    EXPECT_EQ(reported, (std::vector<std::string>{"tween setter: setter", "tween complete callback: complete"}));
    EXPECT_EQ(events, (std::vector<std::string>{"bad kill"}));
}

TEST_F(TweenLifecycleTest, ManualTweenMovesOnlyThroughGoto) {
    auto tween = Linear(10, 1);
    Record(tween, "t");
    tween->SetManualUpdate(true).SetDelay(5);
    Step(10);
    EXPECT_EQ(value, 0);
    tween->Goto(0.5f, false);
    EXPECT_EQ(value, 5) << "the delay counts as passed";
    // Elapsed is 0.5 here, so the target is 0.75 s and the value 7.5.
    tween->Goto(tween->Elapsed() + 0.25f, true);
    EXPECT_FLOAT_EQ(value, 7.5f);
    Step(10);
    EXPECT_FLOAT_EQ(value, 7.5f) << "playing does not hand it back to the update";
    tween->Goto(0.1f, false);
    EXPECT_FLOAT_EQ(value, 7.5f) << "the playhead does not go back";
    // Asks for 1.25 s, beyond the 1 s duration: the value stops at the end and the tween completes
    // as it would in an update.
    tween->Goto(tween->Elapsed() + 0.5f, false);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"t complete", "t kill"}));
}

TEST_F(TweenLifecycleTest, GotoPausesOrPlaysAnUpdatedTween) {
    auto tween = Linear(10, 1);
    // False leaves the tween paused at 0.25 s, so the step after it changes nothing. True at 0.5 s
    // lets the next 0.25 s count, giving 7.5.
    tween->Goto(0.25f, false);
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    tween->Goto(0.5f, true);
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 7.5f);
}

TEST_F(TweenLifecycleTest, ResetDropsEverythingSilently) {
    auto tween = Linear(10, 1);
    Record(tween, "t");
    // Unlike Kill, this runs no callbacks, yet the handle still held here must report itself
    // inactive.
    TweenManager::Instance().ResetForTests();
    Step(1);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(TweenManager::Instance().Count(), 0u);
}

}  // namespace
}  // namespace platform
