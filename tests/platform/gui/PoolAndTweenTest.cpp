/*
 * Checks object reuse in the pool, then tweens on staged objects over counted frames. The pool
 * tests compare pointers to tell a reused object from a new one. The tween tests step a set number
 * of frames, read the animated property and count completions, relying on 60 frames making one
 * second.
 */
#include <gtest/gtest.h>

#include "GuiFixture.h"
#include "platform/gui/GObjectPool.h"
#include "platform/gui/UITween.h"

using namespace platform;

namespace {

using PoolTest = GuiFixture;
using UITweenTest = GuiFixture;

// Both urls name the same package item, so the pool must keep their objects in one queue. The
// first object returned comes out first, even though it is now asked for by the other url.
TEST_F(PoolTest, ObjectsAreReusedFirstInFirstOutUnderEitherUrl) {
    GObjectPool pool;
    auto first = pool.GetObject("ui://Test/Card");
    auto second = pool.GetObject("ui://tst00001c1");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    pool.ReturnObject(first);
    pool.ReturnObject(second);
    // A second return of a kept object must be ignored; otherwise two later callers would be
    // handed the same one.
    pool.ReturnObject(first);  // kept already
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(pool.GetObject("ui://tst00001c1"), first);
    EXPECT_EQ(pool.GetObject("ui://Test/Card"), second);
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_NE(pool.GetObject("ui://Test/Card"), nullptr);
    EXPECT_EQ(pool.GetObject("ui://Test/Nope"), nullptr);
}

TEST_F(PoolTest, DisposedAndHandMadeObjectsAreNotKept) {
    GObjectPool pool;
    auto card = pool.GetObject("ui://Test/Card");
    pool.ReturnObject(card);
    card->Dispose();  // disposed while pooled
    pool.ReturnObject(std::make_shared<GComponent>());
    // The card was disposed while it lay in the pool, so the pool has to pass it over and make a
    // new one. Returning a disposed object is refused as well.
    EXPECT_NE(pool.GetObject("ui://Test/Card"), card);
    pool.ReturnObject(card);
    EXPECT_EQ(pool.Count(), 0);
}

// The easing is linear where a midpoint is checked. After 15 frames, or 0.25 s, the move from 100
// to 400 is halfway at 250 and the scale has just ended. The fade waits for 30 frames, so it is
// halfway at frame 45 and over by frame 60.
TEST_F(UITweenTest, TweensMoveFadeAndScaleWithEaseDelayAndCompletion) {
    auto panel = StagePanel();
    auto card = panel->GetChild("card");
    int completed = 0;
    card->TweenMoveX(400, 0.5f)->SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    card->TweenFade(0, 0.5f)->SetDelay(0.5f).SetEase(Ease::Linear);
    card->TweenScale({2, 2}, 0.25f);
    Step(15);
    EXPECT_NEAR(card->X(), 250, 0.5);
    EXPECT_FLOAT_EQ(card->Alpha(), 1);  // still waiting
    EXPECT_EQ(card->Scale(), (Vec2{2, 2}));
    Step(15);
    EXPECT_EQ(card->X(), 400);
    EXPECT_EQ(completed, 1);
    Step(15);
    EXPECT_NEAR(card->Alpha(), 0.5, 0.02);
    Step(20);
    EXPECT_FLOAT_EQ(card->Alpha(), 0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(UITween::ActiveCount(), 0u);
}

TEST_F(UITweenTest, DisposingStopsTweensWithoutTheirCallbacks) {
    auto panel = StagePanel();
    auto card = panel->GetChild("card");
    int completed = 0;
    // The chain ends in IsActive, so `tween` is a flag and not the tween itself.
    auto tween = card->TweenMove({0, 0}, 1)->OnComplete([&] { ++completed; }).IsActive();
    EXPECT_TRUE(tween);
    Step(10);
    const Vec2 at = card->XY();
    card->Dispose();
    EXPECT_EQ(UITween::ActiveCount(), 0u);
    Step(70);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(card->XY(), at);
    // Tweening a disposed object still returns a tween to call, but one that is not active.
    EXPECT_FALSE(card->TweenFade(0, 1)->IsActive());
}

// Kill(true) puts the object at its end value and runs the callback at once, without a Step. A
// plain Kill leaves the value where it is and drops the callback, so the count stays at 1.
TEST_F(UITweenTest, KillingCanCompleteFirst) {
    auto card = StagePanel()->GetChild("card");
    int completed = 0;
    auto move = card->TweenMoveY(1000, 1);
    move->OnComplete([&] { ++completed; });
    Step(5);
    move->Kill(true);
    EXPECT_EQ(card->Y(), 1000);
    EXPECT_EQ(completed, 1);
    auto fade = card->TweenFade(0, 1);
    fade->OnComplete([&] { ++completed; });
    fade->Kill();
    Step(70);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(card->Alpha(), 1);
}

}  // namespace
