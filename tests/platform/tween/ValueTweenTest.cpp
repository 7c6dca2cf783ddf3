/*
 * Checks how a single value moves from its start to its end: easing, delay, relative ends, axis
 * constraints, loops and integer limits. Each test gives a tween a getter and setter on a local or
 * member variable, steps the manager by fixed amounts and compares the variable. The start is read
 * when the delay has passed, not at creation, and several tests change the variable in between to
 * show it.
 */
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/tween/TweenFixture.h"

namespace platform {
namespace {

class ValueTweenTest : public TweenFixture {
protected:
    float value = 0;
    // Leaves the default ease in place; tests that need proportional values set Linear themselves.
    std::shared_ptr<FloatTween> FloatTo(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

TEST_F(ValueTweenTest, RunsFromStartToEndAndLandsExactly) {
    value = 0.1f;
    auto tween = FloatTo(0.3f, 1);
    tween->SetEase(Ease::Linear);
    Step(0.25f, 2);
    EXPECT_NEAR(value, 0.2f, 1e-6f);
    EXPECT_TRUE(tween->IsActive());
    Step(0.25f, 2);
    // Compared exactly because start + (end - start) can round away from the end in floating
    // point; the last write must be the end value itself.
    EXPECT_EQ(value, 0.3f);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(ValueTweenTest, DefaultEaseIsOutQuad) {
    FloatTo(10, 1);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 10 * EaseAt(DefaultEase, 0.5f));
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75. The literal pins the default ease, which the
    // comparison above would follow if it changed.
    EXPECT_FLOAT_EQ(value, 7.5f);
}

TEST_F(ValueTweenTest, StartValueIsReadWhenTheDelayHasPassed) {
    auto tween = FloatTo(10, 1);
    tween->SetEase(Ease::Linear);
    tween->SetDelay(1);
    Step(0.5f);
    value = 4;  // moved by other code while the tween waits
    Step(0.25f);
    EXPECT_EQ(value, 4) << "nothing is written during the delay";
    // Reaches 1.5 s, half a second after the delay, so the value is halfway from 4 to 10.
    Step(0.25f, 3);
    EXPECT_FLOAT_EQ(value, 7);
}

TEST_F(ValueTweenTest, FixedStepsAddUpExactly) {
    auto tween = FloatTo(1, 1);
    // This is 0.98 s. Adding 0.02f repeatedly in float can drift from the true sum, and a small
    // error would end the tween one step early or late.
    Step(0.02f, 49);
    EXPECT_FALSE(tween->IsComplete());
    Step(0.02f);
    EXPECT_TRUE(tween->IsComplete()) << "fifty steps of 0.02 s make one second";
}

// Creates the tween while the variable holds before, then changes it to start during the delay.
// The end must be start + by: for floats 3 + 2 = 5, not 0 + 2. It calls the manager directly
// because Step is a protected member of the fixture.
template <class T>
void ExpectRelativeEnd(T before, T start, T by, T expected) {
    T value = before;
    auto tween = Tweens::To([&] { return value; }, [&](T v) { value = v; }, by, 1);
    tween->SetRelative(true).SetDelay(0.5f);
    TweenManager::Instance().Update(0.25f);
    value = start;
    // Together with the first 0.25 s this makes 1.5 s, the delay plus the full duration.
    for (int i = 0; i < 5; ++i) TweenManager::Instance().Update(0.25f);
    EXPECT_EQ(value, expected);
}

TEST_F(ValueTweenTest, RelativeEndIsAddedToTheStartValue) {
    ExpectRelativeEnd<float>(0, 3, 2, 5);
    ExpectRelativeEnd<int64_t>(0, 100, 150, 250);
    ExpectRelativeEnd<Vec2>({}, {10, 10}, {100, 0}, {110, 10});
    ExpectRelativeEnd<Vec3>({}, {1, 2, 3}, {10, 20, 30}, {11, 22, 33});
}

TEST_F(ValueTweenTest, Int64CounterRisesStepByStepToItsEnd) {
    int64_t count = 0;
    std::vector<int64_t> shown;
    auto tween = Tweens::To([] { return int64_t{0}; },
                            [&](int64_t v) {
                                count = v;
                                shown.push_back(v);
                            },
                            int64_t{250}, 1);
    tween->SetEase(Ease::Linear);
    Step(0.1f, 10);
    ASSERT_EQ(shown.size(), 10u);
    // One tenth of 250; each of the ten updates writes once, and no two writes repeat a number.
    EXPECT_EQ(shown.front(), 25);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GT(shown[i], shown[i - 1]);
    EXPECT_EQ(count, 250);
}

TEST_F(ValueTweenTest, Int64OvershootAcrossTheWholeRangeIsHeldInRange) {
    // The distance between these limits does not fit in int64_t, so it cannot be computed by plain
    // subtraction in that type.
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min(), kMax = std::numeric_limits<int64_t>::max();
    int64_t wide = kMin;
    std::vector<int64_t> shown;
    auto tween = Tweens::To([&] { return wide; },
                            [&](int64_t v) {
                                wide = v;
                                shown.push_back(v);
                            },
                            kMax, 1);
    tween->SetEase(Ease::OutBack);
    Step(0.1f, 10);
    // The eighth write is at 0.8 s, where OutBack is above 1 and the unclamped result would lie
    // beyond the largest int64_t.
    EXPECT_EQ(shown[7], kMax) << "the overshoot is clamped";
    EXPECT_EQ(wide, kMax);
}

TEST_F(ValueTweenTest, AxisConstraintChangesOnlyThatAxis) {
    Vec3 position{10, 20, 5};
    auto tween = Tweens::To([&] { return position; }, [&](Vec3 v) { position = v; }, Vec3{200, 0, 0}, 1);
    tween->SetAxisConstraint(AxisConstraint::X).SetEase(Ease::Linear);
    Step(0.5f);
    // Halfway from 10 to 200 is 105. The zeros given for y and z in the end value are ignored.
    EXPECT_EQ(position, (Vec3{105, 20, 5}));
    position.y = 99;  // other code moves the other axes meanwhile
    Step(0.5f);
    // The outside change to y survives, so the other axes come from the current position at each
    // write and not from the start value.
    EXPECT_EQ(position, (Vec3{200, 99, 5}));
}

TEST_F(ValueTweenTest, RelativeAxisMoveAddsToThatAxis) {
    Vec3 position{10, 20, 5};
    auto tween = Tweens::To([&] { return position; }, [&](Vec3 v) { position = v; }, Vec3{0, 0, -3}, 1);
    tween->SetAxisConstraint(AxisConstraint::Z).SetRelative(true);
    Step(1);
    EXPECT_EQ(position, (Vec3{10, 20, 2}));
}

struct LoopCase {
    int loops;
    // Seconds after creation, in multiples of 0.25 so that at * 4 is a whole number of steps.
    float at;
    float expected;
    bool complete;
};

TEST_F(ValueTweenTest, LoopsRestartFromTheStartValue) {
    // Zero loops behaves like one, and -1 never ends. At 7.25 s the eighth pass is a quarter done,
    // giving 2.5. On a loop boundary an endless tween is back at its start, 0, while the third of
    // three loops stays at the end, 10.
    const LoopCase cases[] = {
        {3, 0.5f, 5, false}, {3, 1.25f, 2.5f, false}, {3, 2.75f, 7.5f, false},  {3, 3, 10, true},
        {0, 1, 10, true},    {1, 1, 10, true},        {-1, 7.25f, 2.5f, false}, {-1, 1000, 0, false},
    };
    for (const auto& c : cases) {
        // Drops the tween of the previous case, which may still be running when its loops are
        // endless or unfinished.
        TweenManager::Instance().ResetForTests();
        value = 0;
        int completions = 0;
        auto tween = FloatTo(10, 1);
        tween->SetEase(Ease::Linear);
        tween->SetLoops(c.loops).OnComplete([&] { ++completions; });
        Step(0.25f, static_cast<int>(c.at * 4));
        EXPECT_FLOAT_EQ(value, c.expected) << "loops " << c.loops << " at " << c.at;
        EXPECT_EQ(tween->IsComplete(), c.complete) << "loops " << c.loops << " at " << c.at;
        EXPECT_EQ(completions, c.complete ? 1 : 0);
    }
}

TEST_F(ValueTweenTest, OneBigStepAcrossLoopsEndsOnce) {
    int completions = 0;
    auto tween = FloatTo(10, 1);
    tween->SetLoops(4).OnComplete([&] { ++completions; });
    // Covers all four passes at once; completion belongs to the whole tween and not to each pass.
    Step(100);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(ValueTweenTest, ZeroDurationEndsOnTheFirstUpdate) {
    auto tween = FloatTo(7, 0);
    EXPECT_EQ(value, 0);
    // Creation writes nothing, so the end arrives with the first update, even one that adds no
    // time.
    Step(0);
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(tween->IsComplete());
}

TEST_F(ValueTweenTest, EmptyGetterAndSetterAreHarmless) {
    // Calling an empty std::function throws, so the tween has to reach its end with neither of
    // them set.
    auto tween = Tweens::To(FloatTween::Getter{}, FloatTween::Setter{}, 1.0f, 1);
    Step(1);
    EXPECT_TRUE(tween->IsComplete());
}

}  // namespace
}  // namespace platform
