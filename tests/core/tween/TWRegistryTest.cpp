/*
 * Drives tweens against a fake UI object and a fake transform and checks what starting, finishing
 * and stopping them does to the target. TW::RunTween registers a tween under its target, and the
 * fixture's Advance moves it; TW::RunTweenX fills a separate manual list that waits for
 * TW::UpdateTweenX. The tests start tweens, step one clock or both, and then read the fake's
 * fields or the counters raised in lambdas. A stop or a clear drops pending callbacks without
 * calling them, so a counter that stays at 0 is the usual proof.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/tween/TWFixture.h"

namespace Utils {
namespace {

using TWRegistryTest = TWFixture;

// The toast's leaving: a fade in runs beside the sequence wait 1.5 s, fade out over 0.2 s, dispose.
class ToastTest : public TWFixture {
protected:
    // The base SetUp has to run first, because the lines after it already use ui. The two tweens
    // run side by side: the fade in is over at 0.1 s, long before the sequence first touches alpha
    // at 1.5 s, so they never write it at the same time.
    void SetUp() override {
        TWFixture::SetUp();
        ui->alpha = 0;
        TW::RunTween(ui, TW::AlphaTo(0.1f, 1));
        TW::RunTween(ui, TW::Sequence({TW::Delay(1.5f), TW::AlphaTo(0.2f, 0), TW::RemoveSelf()}));
    }
};

TEST_F(ToastTest, FadesFromTheAlphaItHasWhenTheSequenceReachesTheFade) {
    Advance(1.5f);
    EXPECT_FLOAT_EQ(ui->alpha, 1) << "the fade in is over; the fade out has just begun";
    Advance(0.1f);
    EXPECT_NEAR(ui->alpha, 0.5f, 1e-5f) << "halfway from 1, the alpha read at 1.5 s, not the 0 of the start";
    // This brings the clock to 1.68 s, 0.02 s short of the end of the fade, so the disposal must
    // not have happened yet.
    Advance(0.08f);
    EXPECT_FALSE(ui->disposed);
    Advance(0.02f);
    EXPECT_FLOAT_EQ(ui->alpha, 0);
    EXPECT_TRUE(ui->disposed) << "removed at 1.7 s";
    EXPECT_EQ(ui->disposeCalls, 1);
}

TEST_F(ToastTest, StopAllTweenLeavesItUndisposedAtItsCurrentAlpha) {
    // 1.6 s is halfway through the fade out, so the stop has to hold back both the rest of the
    // fade and the RemoveSelf queued behind it.
    Advance(1.6f);
    TW::StopAllTween(ui);
    const float alpha = ui->alpha;
    Advance(1.0f);
    EXPECT_FALSE(ui->disposed);
    EXPECT_EQ(ui->alpha, alpha);
}

TEST_F(TWRegistryTest, CallbackRunsOnceAfterItsDuration) {
    int calls = 0;
    TW::RunTween(ui, TW::Callback(1.0f, [&] { ++calls; }));
    // 0.98 s is just short of the duration; the next 0.02 s reaches it. The further second shows
    // that the callback does not repeat.
    Advance(0.98f);
    EXPECT_EQ(calls, 0);
    Advance(0.02f);
    EXPECT_EQ(calls, 1);
    Advance(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TWRegistryTest, StopAllTweenSuppressesCompletionAndCallerCallbacks) {
    int calls = 0;
    int completions = 0;
    TW::RunTween(ui, TW::Callback(1.0f, [&] { ++calls; }));
    TW::RunTween(ui, TW::MoveToX(1.0f, 100))->OnComplete([&] { ++completions; });
    Advance(0.5f);
    TW::StopAllTween(ui);
    // Read after the stop, so any later write by the move would show as a difference.
    const float x = ui->position.x;
    Advance(1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(ui->position.x, x);
}

TEST_F(TWRegistryTest, StopAllTweenReachesOnlyRegisteredTweensOfThatTarget) {
    auto other = std::make_shared<FakeUIObject>();
    int direct = 0, otherCalls = 0;
    // ApplyTween starts the tween without going through RunTween. Advance still moves it, but
    // StopAllTween(ui) cannot find it, so its completion arrives after 1 s.
    TW::Delay(1.0f)->ApplyTween(ui)->OnComplete([&] { ++direct; });
    TW::RunTween(other, TW::Callback(1.0f, [&] { ++otherCalls; }));
    TW::StopAllTween(ui);
    TW::StopAllTween(std::make_shared<FakeUIObject>());  // never ran a tween
    Advance(1.0f);
    EXPECT_EQ(direct, 1) << "a tween applied directly is not registered";
    EXPECT_EQ(otherCalls, 1);
}

// A finished tween must not get in the way of later ones on the same target. The second tween is
// registered after the first has ended, and the stop has to reach it, while x keeps the 50 that
// the first one wrote.
TEST_F(TWRegistryTest, CompletedTweenLeavesTheRegistry) {
    auto tween = TW::RunTween(ui, TW::MoveToX(0.2f, 50));
    Advance(0.2f);
    EXPECT_FALSE(tween->IsActive());
    int calls = 0;
    TW::RunTween(ui, TW::Callback(0.5f, [&] { ++calls; }));
    TW::StopAllTween(ui);
    Advance(0.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ui->position.x, 50);
}

TEST_F(TWRegistryTest, TargetsAreKeyedByIdentityNotByAddress) {
    int calls = 0;
    auto first = std::make_shared<FakeTransform>();
    TW::RunTween(std::static_pointer_cast<ITweenTransform>(first), TW::Callback(0.5f, [&] { ++calls; }));
    // Drops the last strong reference while the tween is still pending. If the registry compared
    // bare addresses, stopping the second transform could also stop this callback, and calls would
    // stay 0.
    first.reset();
    // Likely at the freed object's address; it is still another target.
    auto second = std::make_shared<FakeTransform>();
    TW::StopAllTween(std::static_pointer_cast<ITweenTransform>(second));
    Advance(0.5f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TWRegistryTest, CallbacksMayStopAndStartTweensOfTheirOwnTarget) {
    int later = 0;
    TW::RunTween(ui, TW::MoveToX(2.0f, 100));
    // The callback changes its own target's tweens while the update that called it is still going
    // on. It stops the 2 s move at 0.5 s, and the tween it starts must survive that same update
    // and end 0.5 s later, at 1 s.
    TW::RunTween(ui, TW::Callback(0.5f, [&] {
                     TW::StopAllTween(ui);
                     TW::RunTween(ui, TW::Callback(0.5f, [&] { ++later; }));
                 }));
    Advance(0.5f);
    const float x = ui->position.x;
    Advance(0.5f);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(ui->position.x, x);
}

TEST_F(TWRegistryTest, RemovedFromStageStopsRegisteredTweensWithoutCallbacks) {
    int calls = 0;
    // Only the handler for registered tweens is subscribed in this first half, so of the two
    // callbacks the manual one alone still counts.
    auto token = ui->OnRemovedFromStage.Add(&TW::OnTargetRemovedFromStage);
    TW::RunTween(ui, TW::Callback(1.0f, [&] { ++calls; }));
    TW::RunTweenX(ui, TW::Callback(1.0f, [&] { ++calls; }));
    ui->OnRemovedFromStage.Invoke(*ui);
    Advance(1.0f);
    TW::UpdateTweenX(1.0f);
    EXPECT_EQ(calls, 1) << "the manual tween is left to OnTargetRemovedFromStageX";

    calls = 0;
    // The first handler is still subscribed, so this Invoke runs both, and now the manual tween is
    // stopped too.
    auto token2 = ui->OnRemovedFromStage.Add(&TW::OnTargetRemovedFromStageX);
    TW::RunTweenX(ui, TW::Callback(1.0f, [&] { ++calls; }));
    ui->OnRemovedFromStage.Invoke(*ui);
    TW::UpdateTweenX(1.0f);
    EXPECT_EQ(calls, 0);
}

TEST_F(TWRegistryTest, ManualTweensAdvanceOnlyThroughUpdateTweenX) {
    auto tween = TW::RunTweenX(ui, TW::MoveToX(1.0f, 100));
    // A full second on the ordinary clock leaves x at 0. The manual steps then give 0.25 of the
    // way to 100, which is 25, and the remaining 0.75 s reaches the end.
    Advance(1.0f);
    EXPECT_EQ(ui->position.x, 0);
    TW::UpdateTweenX(0.25f);
    EXPECT_FLOAT_EQ(ui->position.x, 25);
    TW::UpdateTweenX(0.75f);
    EXPECT_FLOAT_EQ(ui->position.x, 100);
    EXPECT_FALSE(tween->IsActive());
    TW::UpdateTweenX(1.0f);  // the finished tween left the list
}

TEST_F(TWRegistryTest, StopAllTweenKillsManualTweensOfTheTarget) {
    int calls = 0;
    auto other = std::make_shared<FakeUIObject>();
    TW::RunTweenX(ui, TW::Callback(1.0f, [&] { ++calls; }));
    // Adding 10 rather than 1 tells the two callbacks apart in one counter: 10 means that only the
    // other target's ran, 11 that the stop missed ui, and 0 that it stopped too much.
    TW::RunTweenX(other, TW::Callback(1.0f, [&] { calls += 10; }));
    TW::RunTweenX(transform, TW::MoveToX(1.0f, 100));
    TW::StopAllTween(ui);
    TW::StopAllTween(transform);
    TW::UpdateTweenX(1.0f);
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(transform->localPosition.x, 0);
}

// Covers both kinds of target on both lists. Both clocks are then stepped past the duration, and
// the manager must hold no tween at the end.
TEST_F(TWRegistryTest, ClearAllTweenKillsEveryRegisteredTweenQuietly) {
    int calls = 0;
    TW::RunTween(ui, TW::Callback(1.0f, [&] { ++calls; }));
    TW::RunTween(transform, TW::Callback(1.0f, [&] { ++calls; }));
    TW::RunTweenX(ui, TW::Callback(1.0f, [&] { ++calls; }));
    TW::RunTweenX(transform, TW::Callback(1.0f, [&] { ++calls; }));
    TW::ClearAllTween();
    Advance(1.0f);
    TW::UpdateTweenX(1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(platform::TweenManager::Instance().Count(), 0u);
}

// These pairs of action and target yield a null pointer instead of an idle tween, so a caller that
// chains OnComplete on the result has to know that the action fits its target.
TEST_F(TWRegistryTest, ActionWithoutAFormGivesNoTween) {
    EXPECT_EQ(TW::RunTween(ui, TW::SeqCallback(0.5f, [] {})), nullptr);
    EXPECT_EQ(TW::RunTween(transform, TW::TextIntFromTo(1, 0, 5, TW::NumberMode::Normal, "", "")), nullptr);
    EXPECT_EQ(TW::RunTween(transform, TW::RotateTo(1, 90)), nullptr);
    EXPECT_EQ(TW::BezierFromTo(1, {}, {1, 0, 0}, 0.25f, 0.5f, 0.75f, 0.5f, 1)->ApplyTween(ui), nullptr);
}

// Tweens hold their targets weakly and write nothing to a disposed UI object or a destroyed transform.
TEST_F(TWRegistryTest, DisposedUIObjectIsLeftAloneAndTheTweenRunsOn) {
    int completions = 0;
    TW::RunTween(ui, TW::MoveToX(1.0f, 100))->OnComplete([&] { ++completions; });
    Advance(0.5f);
    // Marks the object disposed halfway through the move. From here x must stay as it is, yet the
    // tween keeps counting time and still reports its completion at 1 s.
    ui->disposed = true;
    const float x = ui->position.x;
    Advance(0.5f);
    EXPECT_EQ(ui->position.x, x);
    EXPECT_EQ(completions, 1);
}

TEST_F(TWRegistryTest, FreedTargetsAreNotKeptAliveNorTouched) {
    // Weak pointers watch the targets without keeping them alive. Once the fixture's own pointers
    // are reset, both must have expired, which shows that neither the tweens nor the sequences own
    // their target.
    std::weak_ptr<FakeUIObject> weakUI = ui;
    std::weak_ptr<FakeTransform> weakTransform = transform;
    TW::RunTween(ui, TW::Sequence({TW::MoveBy(1.0f, 10, 10), TW::RemoveSelf()}));
    TW::RunTween(transform, TW::Sequence({TW::MoveBy(1.0f, 10, 10), TW::RemoveSelf()}));
    Advance(0.5f);
    ui.reset();
    transform.reset();
    EXPECT_TRUE(weakUI.expired());
    EXPECT_TRUE(weakTransform.expired());
    // Goes past the end of the move at 1 s, so the RemoveSelf step also meets a target that is
    // gone.
    Advance(1.0f);  // the sanitizer catches any write through a dangling target
}

TEST_F(TWRegistryTest, DestroyedTransformReadsZeroAndTakesNothing) {
    transform->localPosition = {5, 5, 5};
    // Set before the tween starts, so the move already finds a destroyed transform when it begins,
    // and the 5s must survive its whole run.
    transform->destroyed = true;
    TW::RunTween(transform, TW::MoveBy(1.0f, 1, 1));
    Advance(1.0f);
    EXPECT_EQ(transform->localPosition, (platform::Vec3{5, 5, 5}));
}

}  // namespace
}  // namespace Utils
