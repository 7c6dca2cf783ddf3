/*
 * Moves a physics body with manual tweens, through a shared target object that wraps the body. The
 * work has two stages: TW::UpdateTweenX advances the tween and passes on a position, and the
 * scene's fixed step then brings the body there. A test therefore has to call FixedStep after the
 * update before it can read the result from the body. Moves, callbacks and RemoveSelf act on the
 * body or its object, while the other actions tried here merely run out their time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/tween/TWFixture.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Scene.h"
#include "support/CaseName.h"

namespace Utils {
namespace {

using platform::Vec3;

// A body at (1, 2, 3) on a scene object whose components have started, driven by manual tweens.
class TWRigidbodyTest : public TWFixture {
protected:
    // The order matters: the scene is emptied before the object is made, and the frame runs after
    // the component is added and placed, so that it has started before a tween touches it.
    void SetUp() override {
        TWFixture::SetUp();
        platform::Scene::Instance().ResetForTests();
        object = &platform::Scene::Instance().CreateObject("body");
        body = &object->AddComponent<platform::Rigidbody>();
        body->SetPosition({1, 2, 3});
        platform::Scene::Instance().RunFrame();
        target = std::make_shared<RigidbodyTweenTarget>(*body);
    }
    void TearDown() override {
        TWFixture::TearDown();
        platform::Scene::Instance().ResetForTests();
    }

    static void FixedStep() { platform::Scene::Instance().RunFixedStep(); }

    // Borrowed pointers: the scene keeps the object, and the object keeps its body. Once the
    // object has been destroyed and disposal has run, only target may still be asked about the
    // body.
    platform::GameObject* object = nullptr;
    platform::Rigidbody* body = nullptr;
    TW::Rigidbody target;
};

// One move and the place where it must leave a body that starts at (1, 2, 3). The action is stored
// as a factory, so it is built when the test runs and not when the table is registered.
struct MoveCase {
    const char* name;
    std::function<std::shared_ptr<TW::TWAction>()> make;
    Vec3 end;
};

class RigidbodyMoveTest : public TWRigidbodyTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(RigidbodyMoveTest, MovesThroughTheNextFixedStep) {
    auto tween = TW::RunTweenX(target, GetParam().make());
    ASSERT_NE(tween, nullptr);
    TW::UpdateTweenX(0.5f);
    // No fixed step runs between this read and the one after the second update, so both must
    // agree, although the tween has gone from its middle to its end in between.
    const Vec3 halfway = body->Position();
    TW::UpdateTweenX(0.5f);
    // The tween has written its end; the body gets there with the physics step, not before.
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(body->Position(), halfway);
    FixedStep();
    EXPECT_EQ(body->Position(), GetParam().end);
}

// The same arguments tell relative from absolute moves: MoveBy with 10, 20 gives (1 + 10, 2 + 20,
// 3) = (11, 22, 3), while MoveByStack lands on (10, 20, 3). Moves without a z argument keep the
// body's 3.
INSTANTIATE_TEST_SUITE_P(
    Moves, RigidbodyMoveTest,
    ::testing::Values(MoveCase{"MoveToKeepsZ", [] { return TW::MoveTo(1, 10, 20); }, {10, 20, 3}},
                      MoveCase{"MoveToXYZ", [] { return TW::MoveTo(1, 10, 20, 30); }, {10, 20, 30}},
                      MoveCase{"MoveByKeepsZ", [] { return TW::MoveBy(1, 10, 20); }, {11, 22, 3}},
                      MoveCase{"MoveByXYZ", [] { return TW::MoveBy(1, 1, 1, 1); }, {2, 3, 4}},
                      MoveCase{"MoveByStackIsAbsolute", [] { return TW::MoveByStack(1, 10, 20); }, {10, 20, 3}},
                      MoveCase{"MoveToY", [] { return TW::MoveToY(1, 7); }, {1, 7, 3}},
                      MoveCase{"MoveByZ", [] { return TW::MoveByZ(1, 5); }, {1, 2, 8}}),
    CaseName());

TEST_F(TWRigidbodyTest, OtherActionsOnlyMeasureTheirDuration) {
    bool stepped = false;
    const std::function<std::shared_ptr<TW::TWAction>()> idle[] = {
        [] { return TW::AlphaTo(1, 0); },
        [] { return TW::ScaleTo(1, 3); },
        [] { return TW::RotateZTo(1, 90); },
        [] { return TW::Shake(1, 8); },
        [] { return TW::Delay(1); },
        [&] { return TW::NumberFromTo(1, 0, 10, [&](float) { stepped = true; }); },
        [] { return TW::TextIntFromTo(1, 0, 10, TW::NumberMode::Normal, "", ""); },
    };
    for (const auto& make : idle) {
        // The pointer difference is the index of the entry in idle, which names the failing action
        // in the output.
        SCOPED_TRACE(&make - idle);
        // If the delay of 5 s counted, the tween would still be waiting after the two half-second
        // updates below; instead it has ended.
        auto tween = TW::RunTweenX(target, make()->SetDelay(5)->SetLoop(3));
        ASSERT_NE(tween, nullptr);
        // Neither the delay nor the loops reach the idle tween.
        TW::UpdateTweenX(0.5f);
        EXPECT_TRUE(tween->IsActive());
        TW::UpdateTweenX(0.5f);
        EXPECT_FALSE(tween->IsActive());
        FixedStep();
        EXPECT_EQ(body->Position(), (Vec3{1, 2, 3}));
    }
    EXPECT_FALSE(stepped);
    // A sequence's own duration is 0: its children are not applied to a rigid body.
    auto sequence = TW::RunTweenX(target, TW::Sequence({TW::MoveBy(0.5f, 5, 5), TW::Delay(0.5f)}));
    ASSERT_NE(sequence, nullptr);
    TW::UpdateTweenX(0.02f);
    EXPECT_FALSE(sequence->IsActive());
    FixedStep();
    EXPECT_EQ(body->Position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(TW::SeqCallback(1, [] {})->ApplyTween(target), nullptr);
}

// The two tweens share a clock but end apart: the first update of 1 s fires the callback only, and
// the second reaches the 2 s of RemoveSelf. The object then counts as destroyed at once, without a
// disposal pass.
TEST_F(TWRigidbodyTest, CallbackCallsAndRemoveSelfDestroysTheSceneObject) {
    int calls = 0;
    TW::RunTweenX(target, TW::Callback(1, [&] { ++calls; }));
    TW::RunTweenX(target, TW::RemoveSelf(2));
    TW::UpdateTweenX(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(object->IsDestroyed());
    TW::UpdateTweenX(1);
    EXPECT_TRUE(object->IsDestroyed());
    EXPECT_TRUE(target->IsDestroyed());
}

TEST_F(TWRigidbodyTest, AMoveRunsOnHarmlesslyOnceTheBodyIsFreed) {
    auto tween = TW::RunTweenX(target, TW::MoveTo(1, 10, 20));
    TW::UpdateTweenX(0.5f);
    object->Destroy();
    // Disposal frees the body while the tween is half done. From here the target reports itself
    // destroyed and gives a zero position, and the rest of the tween must run out without reaching
    // for the body.
    platform::Scene::Instance().ProcessDisposal();
    EXPECT_TRUE(target->IsDestroyed());
    EXPECT_EQ(target->Position(), (Vec3{}));
    TW::UpdateTweenX(0.5f);
    EXPECT_FALSE(tween->IsActive());
}

}  // namespace
}  // namespace Utils
