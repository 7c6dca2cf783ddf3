/*
 * Checks that a sequence plays its appended tweens, intervals and callbacks in order along one
 * timeline, whatever the size of the time steps. Tests build a sequence from linear tweens on
 * local floats, add callbacks that log names or frame numbers, and then step the manager.
 * Appending hands a tween over to the sequence, which from then on decides when it starts,
 * restarts and is killed.
 */
#include <string>
#include <vector>

#include "platform/tween/TweenFixture.h"

namespace platform {
namespace {

class TweenSequenceTest : public TweenFixture {
protected:
    std::vector<std::string> events;
    int frame = 0;  // updates run by Advance

    // Keeps only the raw pointer, so the float must live for as long as the tween is being
    // updated.
    std::shared_ptr<FloatTween> Linear(float* target, float end, float duration) {
        auto tween = Tweens::To([target] { return *target; }, [target](float v) { *target = v; }, end, duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }
    std::function<void()> Note(const std::string& name) {
        return [this, name] { events.push_back(name); };
    }
    // The frame number goes up before the update, so a callback running inside the first update
    // sees 1.
    void Advance(float step, int times) {
        for (int i = 0; i < times; ++i) {
            ++frame;
            Step(step);
        }
    }
};

// callback 0 | move 0.5 s | interval 0.5 s | callback 1 | move 0.5 s
struct StepCase {
    // Step times steps comes to 1.5 s, the length of the sequence, except in the last case, where
    // a single 10 s step crosses everything at once.
    float step;
    int steps;
};

TEST_F(TweenSequenceTest, NestedCallbacksRunInOrderWhateverTheStep) {
    const StepCase cases[] = {{0.02f, 75}, {0.1f, 15}, {0.3f, 5}, {10, 1}};
    for (const auto& c : cases) {
        // Gives each case an empty manager, so nothing from the previous step size can add events.
        TweenManager::Instance().ResetForTests();
        events.clear();
        float a = 0, b = 0;
        auto moveA = Linear(&a, 1, 0.5f);
        moveA->OnComplete(Note("a complete")).OnKill(Note("a kill"));
        auto moveB = Linear(&b, 2, 0.5f);
        moveB->OnComplete(Note("b complete"));
        auto sequence = Tweens::Sequence();
        sequence->AppendCallback(Note("cb0"))
            .Append(moveA)
            .AppendInterval(0.5f)
            .AppendCallback(Note("cb1"))
            .Append(moveB);
        sequence->OnComplete(Note("seq complete")).OnKill(Note("seq kill"));
        EXPECT_FLOAT_EQ(sequence->Duration(), 1.5f);
        Step(c.step, c.steps);
        // Nested tweens complete in their place on the timeline but are killed only when the
        // sequence itself ends, so "a kill" follows "seq complete" and comes before "seq kill".
        EXPECT_EQ(events, (std::vector<std::string>{"cb0", "a complete", "cb1", "b complete", "seq complete", "a kill",
                                                    "seq kill"}))
            << "step " << c.step;
        EXPECT_EQ(a, 1);
        EXPECT_EQ(b, 2);
        EXPECT_FALSE(moveA->IsActive());
    }
}

TEST_F(TweenSequenceTest, CallbacksRunAsThePlayheadReachesThem) {
    std::vector<int> frames;
    auto sequence = Tweens::Sequence();
    sequence->AppendCallback([&] { frames.push_back(frame); })
        .AppendInterval(1.5f)
        .AppendCallback([&] { frames.push_back(frame); })
        .AppendInterval(0.5f)
        .AppendCallback([&] { frames.push_back(frame); });
    // The first callback lies at time 0 and runs in the first update; the last lies at 2 s, which
    // is 100 steps of 0.02 s.
    Advance(0.02f, 100);
    // Steps of 0.02 s reach 1.5 s exactly on the 75th update.
    EXPECT_EQ(frames, (std::vector<int>{1, 75, 100}));
    EXPECT_TRUE(sequence->IsComplete());
}

TEST_F(TweenSequenceTest, NestedTweenReadsItsStartWhenReached) {
    float alpha = 1;
    auto fade = Linear(&alpha, 0, 0.2f);
    auto sequence = Tweens::Sequence();
    sequence->AppendInterval(1.5f).Append(fade);
    Step(0.5f, 2);
    alpha = 0.5f;  // changed after the sequence was made
    // The playhead now stands at 1.5 s, exactly where the fade begins.
    Step(0.5f);
    EXPECT_EQ(alpha, 0.5f) << "not written before it is reached";
    Step(0.1f);
    // Half of the 0.2 s fade from 0.5 to 0. Had the start been read when the tween was made, this
    // would be 0.5.
    EXPECT_FLOAT_EQ(alpha, 0.25f);
    Step(0.1f);
    EXPECT_EQ(alpha, 0);
    EXPECT_TRUE(sequence->IsComplete());
}

TEST_F(TweenSequenceTest, NestedDelayAndSequenceDelay) {
    float x = 0;
    auto move = Linear(&x, 10, 1);
    move->SetDelay(0.5f);
    auto sequence = Tweens::Sequence();
    sequence->Append(move).SetDelay(1);
    // A nested delay belongs to the timeline, 0.5 + 1 = 1.5, while the delay of the sequence
    // itself is not counted.
    EXPECT_FLOAT_EQ(sequence->Duration(), 1.5f);
    // These 1.5 s are used up by the two delays, 1 s for the sequence and 0.5 s for the move. The
    // next 0.5 s is half of the move.
    Step(0.5f, 3);
    EXPECT_EQ(x, 0);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 5);
}

TEST_F(TweenSequenceTest, LoopsReplayEveryItem) {
    float x = 0;
    auto move = Linear(&x, 10, 1);
    move->OnComplete(Note("move complete"));
    auto sequence = Tweens::Sequence();
    sequence->AppendCallback(Note("start")).Append(move);
    sequence->SetLoops(3).OnComplete(Note("seq complete"));
    // One pass lasts 1 s, so this finishes the first and goes halfway into the second. The first
    // pass left x at 10, but the second starts again from 0.
    Step(1.5f);
    EXPECT_FLOAT_EQ(x, 5) << "the second pass restarts the move from its start value";
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 7.5f);
    // One step finishes the second pass and runs the whole third one, and every callback in
    // between must still fire.
    Step(10);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "move complete", "start", "move complete", "start",
                                                "move complete", "seq complete"}));
}

TEST_F(TweenSequenceTest, NestedSequences) {
    float x = 0;
    auto inner = Tweens::Sequence();
    inner->AppendCallback(Note("inner")).Append(Linear(&x, 10, 1)).SetLoops(2);
    auto outer = Tweens::Sequence();
    outer->Append(inner).AppendCallback(Note("outer"));
    // Two loops of the 1 s inner sequence; the callbacks take no time.
    EXPECT_FLOAT_EQ(outer->Duration(), 2);
    // Lands halfway through the second inner loop, so x is back at 5.
    Step(1.5f);
    EXPECT_FLOAT_EQ(x, 5);
    Step(1);
    EXPECT_EQ(events, (std::vector<std::string>{"inner", "inner", "outer"}));
    EXPECT_EQ(TweenManager::Instance().Count(), 0u);
}

TEST_F(TweenSequenceTest, KillingTheSequenceKillsItsTweensWithoutCompleting) {
    float x = 0;
    auto move = Linear(&x, 10, 1);
    move->OnComplete(Note("move complete")).OnKill(Note("move kill"));
    auto sequence = Tweens::Sequence();
    sequence->Append(move).AppendCallback(Note("cb"));
    sequence->OnComplete(Note("seq complete")).OnKill(Note("seq kill"));
    Step(0.5f);
    // The nested tween is killed before the sequence reports its own kill, and the second call
    // adds no events.
    sequence->Kill();
    sequence->Kill();
    Step(1);
    EXPECT_EQ(events, (std::vector<std::string>{"move kill", "seq kill"}));
    EXPECT_FLOAT_EQ(x, 5);
}

TEST_F(TweenSequenceTest, CallbackKillingItsSequenceStopsTheRest) {
    std::shared_ptr<TweenSequence> sequence = Tweens::Sequence();
    // All three callbacks lie at time 0 and are due in the same update, so the kill has to stop
    // the pass already in progress.
    sequence->AppendCallback(Note("first")).AppendCallback([&] { sequence->Kill(); }).AppendCallback(Note("never"));
    sequence->OnComplete(Note("seq complete")).OnKill(Note("seq kill"));
    Step(1);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "seq kill"}));
}

TEST_F(TweenSequenceTest, NestedTweenKilledBeforeItIsReachedIsPassedOver) {
    float x = 0;
    auto move = Linear(&x, 10, 1);
    move->OnComplete(Note("move complete")).OnKill(Note("move kill"));
    auto sequence = Tweens::Sequence();
    sequence->AppendInterval(0.5f).Append(move).AppendCallback(Note("after"));
    move->Kill();
    // Runs for 2 s, longer than the 0.5 s interval and the 1 s move together, so the sequence ends
    // whether or not the dead tween still takes up its time.
    Step(0.25f, 8);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"move kill", "after"}));
    EXPECT_TRUE(sequence->IsComplete());
}

TEST_F(TweenSequenceTest, AppendTakesOnlyFreshFiniteTweens) {
    float x = 0;
    auto started = Linear(&x, 1, 1);
    // Advances the only tween made so far, so that it no longer counts as fresh.
    Step(0.1f);
    auto dead = Linear(&x, 1, 1);
    dead->Kill();
    auto forever = Linear(&x, 1, 1);
    forever->SetLoops(-1);
    auto held = Linear(&x, 1, 1);
    auto other = Tweens::Sequence();
    other->Append(held);

    auto sequence = Tweens::Sequence();
    // Each of these is refused for its own reason: already advanced, dead, endless, held by
    // another sequence, the sequence itself, and null. The chain goes on after every refusal.
    sequence->Append(started).Append(dead).Append(forever).Append(held).Append(sequence).Append(nullptr);
    EXPECT_EQ(sequence->Duration(), 0);
    other->Append(sequence);
    EXPECT_EQ(other->Duration(), 1) << "an empty sequence adds nothing";

    auto late = Tweens::Sequence();
    late->AppendInterval(1);
    Step(0.1f);
    late->Append(Linear(&x, 1, 1)).AppendInterval(1).AppendCallback(Note("late"));
    EXPECT_EQ(late->Duration(), 1) << "a sequence that has advanced is closed";
    // Takes the late sequence past its 1 s end; the callback was refused along with the other late
    // items and must not run.
    Step(1);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenSequenceTest, NestedTweensAreOwnedByTheSequence) {
    float x = 0;
    auto sequence = Tweens::Sequence();
    sequence->Append(Linear(&x, 1, 1)).Append(Linear(&x, 2, 1));
    // Three tweens exist, but appended ones leave the manager's count and only the sequence
    // remains in it.
    EXPECT_EQ(TweenManager::Instance().Count(), 1u);
    Step(0.5f);
    EXPECT_EQ(TweenManager::Instance().Count(), 1u);
    Step(2);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(TweenManager::Instance().Count(), 0u);
}

}  // namespace
}  // namespace platform
