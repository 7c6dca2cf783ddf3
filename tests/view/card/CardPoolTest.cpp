/*
 * Tests the pool that lends cards, flight nodes and card effects, and then the suit templates and
 * the spark burst those effects play. An object is lent through the helper, put on the root,
 * driven by simulated time and handed back, and the checks look at what the release left behind.
 * The effect tests go further and render a frame, so that sparks are counted as pixels instead of
 * being inferred from state. The pool, the root and the template lookup are shared between tests,
 * so a test that counts loans or errors needs a clean start from its fixture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/gui/GGraph.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/UITween.h"
#include "platform/render/Renderer.h"
#include "view/ViewFixture.h"
#include "view/anim/AniNode.h"
#include "view/card/CardEffect.h"
#include "view/card/CardHelper.h"
#include "view/card/CardView.h"
#include "view/card/ReceivingEffectTemplate.h"
#include "view/card/SceneObjectPool.h"

using namespace platform;

namespace {

using CardPoolTest = ViewFixture;

// The exact count of three holds only if nothing is on loan when the test begins.
TEST_F(CardPoolTest, LentObjectsAreShownAndReturnedOnesHiddenOffTheTree) {
    auto& pool = SceneObjectPool::Instance();
    auto card = CardHelper::CreateCard();
    auto node = CardHelper::CreateAniNode();
    auto effect = CardHelper::CreateCardEffect();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(pool.LentCount(), 3);
    EXPECT_TRUE(card->Visible());
    EXPECT_TRUE(card->Touchable());

    GRoot::Instance().AddChild(node);
    CardHelper::AddChild(*node, card);
    // The card is still a child of the node and the node still a child of the root, so the null
    // parents checked below come from the release itself. The effect was never given a parent and
    // is therefore left out of that loop.
    CardHelper::ReleaseCard(card);
    CardHelper::ReleaseAniNode(node);
    CardHelper::ReleaseCardEffect(effect);
    EXPECT_EQ(pool.LentCount(), 0);
    for (const std::shared_ptr<GObject>& object :
         {std::static_pointer_cast<GObject>(card), std::static_pointer_cast<GObject>(node)}) {
        EXPECT_FALSE(object->Visible());
        EXPECT_FALSE(object->Touchable());
        EXPECT_EQ(object->Parent(), nullptr);
    }
    // In a first in, first out queue the same object comes back at once only if no other was
    // waiting ahead of it.
    EXPECT_EQ(CardHelper::CreateCard(), card) << "reused first in, first out";
    EXPECT_EQ(CardHelper::CreateAniNode(), node);
    EXPECT_TRUE(card->Touchable());
}

// The card stands at (100 + 30, 200 + 40) = (130, 240) on screen. Under a parent at (-40, 700)
// with scale 2 its own position has to become (85, -230), since -40 + 2 * 85 = 130 and 700 - 2 *
// 230 = 240. A plain reparenting that kept (30, 40) would land elsewhere.
TEST_F(CardPoolTest, AddChildKeepsTheObjectWhereItIsOnScreen) {
    auto& root = GRoot::Instance();
    auto from = std::make_shared<GComponent>();
    auto to = std::make_shared<GComponent>();
    root.AddChild(from);
    root.AddChild(to);
    from->SetXY(100, 200);
    to->SetXY(-40, 700);
    to->SetScale(2, 2);
    auto card = CardHelper::CreateCard();
    from->AddChild(card);
    card->SetXY(30, 40);
    CardHelper::AddChild(*to, card);
    EXPECT_EQ(card->Parent(), to.get());
    const Vec2 screen = to->LocalToGlobal(card->XY());
    EXPECT_FLOAT_EQ(screen.x, 130);
    EXPECT_FLOAT_EQ(screen.y, 240);
}

TEST_F(CardPoolTest, AFlightNodeMovesItsTweenAndKillsItEitherWay) {
    auto node = CardHelper::CreateAniNode();
    GRoot::Instance().AddChild(node);
    node->SetXY(0, 0);
    int landed = 0;
    node->DoMoveTween(
        {300, 600}, 0.3f, [&] { ++landed; }, Ease::OutQuad);
    // Slightly longer than the 0.3 s flight, so the end and its callback have certainly been
    // reached.
    Advance(0.35f);
    EXPECT_EQ(landed, 1);
    EXPECT_TRUE(node->IsComplete());
    EXPECT_EQ(node->XY(), (Vec2{300, 600}));

    // Killed where it stands: no callback.
    node->DoMoveTween(
        {0, 0}, 0.3f, [&] { ++landed; }, Ease::Linear);
    EXPECT_FALSE(node->IsComplete());
    // Nine steps must end inside the 0.3 s flight. If they ran past it, the node would already
    // stand at 0 and the callback would have raised the count.
    Step(9);
    node->KillTween(false);
    const Vec2 stopped = node->XY();
    // Longer than the whole flight, so a tween that was merely paused or still registered would
    // show itself by moving the node or calling back.
    Advance(0.5f);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(node->XY(), stopped);
    EXPECT_GT(stopped.x, 0);
    EXPECT_LT(stopped.x, 300);

    // Killed at its end: at the target, with the callback.
    node->DoMoveTween(
        {50, 60}, 0.3f, [&] { ++landed; }, Ease::Linear);
    Step(2);
    // No step follows before the checks, so the jump to the target and the callback have to happen
    // inside this call.
    node->KillTween(true);
    EXPECT_EQ(landed, 2);
    EXPECT_EQ(node->XY(), (Vec2{50, 60}));
    EXPECT_TRUE(node->IsComplete());

    // A node going back to the pool flies no further and calls nobody.
    node->DoMoveTween(
        {500, 500}, 0.3f, [&] { ++landed; }, Ease::Linear);
    node->RemoveFromParent();
    // Released in mid-flight: a tween left running would go on moving an object that may already
    // be lent to someone else.
    CardHelper::ReleaseAniNode(node);
    Advance(0.5f);
    EXPECT_EQ(landed, 2);
    EXPECT_EQ(node->Tweener(), nullptr);
}

class CardEffectTest : public ViewFixture {
protected:
    // Pixels of the frame inside a rectangle that show the colour over black at some strength: the
    // channels in the colour's proportions, brighter than a trace.
    static int Count(const Bitmap& shot, int x, int y, int w, int h, Color color) {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) {
                const Color c = shot.PixelAt(i, j);
                // Near-black pixels carry too little colour for their proportions to mean
                // anything, so they are skipped.
                if (c.r + c.g + c.b < 120) continue;
                // The pixel's brightness relative to the full colour, by channel sums; the colour
                // must not be black. For a colour of (200, 100, 50) a half-faded pixel (100, 50,
                // 25) gives 175 / 350 = 0.5 and matches exactly. A grey (60, 60, 60) gives about
                // 0.51, which would want a red of 103, so it is not counted.
                const float k = static_cast<float>(c.r + c.g + c.b) / static_cast<float>(color.r + color.g + color.b);
                n += std::abs(c.r - color.r * k) < 30 && std::abs(c.g - color.g * k) < 30 &&
                     std::abs(c.b - color.b * k) < 30;
            }
        return n;
    }
};

TEST_F(CardEffectTest, TheTemplatesComeFromTheBundleOncePerSuit) {
    for (ESuit suit : {ESuit::Spade, ESuit::Diamond, ESuit::Club, ESuit::Heart}) {
        auto effect = CardHelper::GetReceivingEffect(suit);
        ASSERT_NE(effect, nullptr) << static_cast<int>(suit);
        EXPECT_GE(effect->Sparks, 4);
        // The same pointer on a second request shows that the template is kept rather than built
        // anew.
        EXPECT_EQ(CardHelper::GetReceivingEffect(suit), effect);
    }
    EXPECT_NE(CardHelper::GetReceivingEffect(ESuit::Heart)->SparkColor,
              CardHelper::GetReceivingEffect(ESuit::Spade)->SparkColor);
    EXPECT_TRUE(NoErrors());
}

TEST_F(CardEffectTest, AnEffectBuildsFourHiddenHoldersOnceAndPlaysABurst) {
    auto effect = CardHelper::CreateCardEffect();
    ASSERT_NE(effect, nullptr);
    GRoot::Instance().AddChild(effect);
    effect->SetXY(400, 800);
    effect->InitUI();
    effect->Init();
    // Counted after both calls, so a second set of holders built by either of them would raise the
    // number.
    ASSERT_EQ(effect->NumChildren(), 4);
    for (const auto& holder : effect->Children()) {
        EXPECT_FALSE(holder->Visible());
        EXPECT_EQ(holder->Size(), effect->Size());
        EXPECT_NE(holder->As<GGraph>()->NativeObject(), nullptr);
    }

    std::string error;
    auto renderer = Renderer::Headless(1080, 1920, &error);
    ASSERT_NE(renderer, nullptr) << error;
    auto shoot = [&] {
        // Opaque black is what Count assumes behind the sparks.
        renderer->Clear({0, 0, 0, 255});
        GRoot::Instance().Render(*renderer);
        return renderer->ReadBitmap();
    };
    const Color heart = CardHelper::GetReceivingEffect(ESuit::Heart)->SparkColor;
    effect->Play(ESuit::Heart);
    // The holders' order is fixed, so index 3 is Heart's. The cast yields null if the holder
    // carries another kind of object.
    auto burst = std::dynamic_pointer_cast<ReceivingEffectBurst>(effect->GetChildAt(3)->As<GGraph>()->NativeObject());
    ASSERT_NE(burst, nullptr) << "Club, Diamond, Spade, Heart";
    Advance(0.1f);
    EXPECT_TRUE(burst->Animating());
    auto early = shoot();
    EXPECT_GT(Count(*early, 250, 600, 450, 600, heart), 20) << "sparks around the card";
    Advance(0.5f);
    EXPECT_FALSE(burst->Animating());
    EXPECT_EQ(Count(*shoot(), 250, 600, 450, 600, heart), 0) << "faded out after half a second";

    // Played again it starts over; Clear hides every holder.
    effect->Play(ESuit::Heart);
    // A single step leaves the burst running, so it is Clear that stops it below.
    Step();
    EXPECT_TRUE(burst->Animating());
    effect->Clear();
    for (const auto& holder : effect->Children()) EXPECT_FALSE(holder->Visible());
    EXPECT_FALSE(burst->Animating());
}

TEST_F(CardEffectTest, AMissingTemplateIsReportedOnceAndShowsNothing) {
    // Without a loader the template cannot be read. This also needs the Club template not to be
    // remembered from an earlier test, or no error would be logged.
    res._loader = nullptr;
    auto effect = CardHelper::CreateCardEffect();
    GRoot::Instance().AddChild(effect);
    effect->InitUI();
    effect->Play(ESuit::Club);
    Step();
    EXPECT_EQ(CountErrors("GetReceivingEffect: no template \"Card_Club_effect\""), 1);
    for (const auto& holder : effect->Children()) EXPECT_EQ(holder->As<GGraph>()->NativeObject(), nullptr);
    // Play has already asked once, and the count staying at 1 shows that a failed lookup is
    // remembered too.
    CardHelper::GetReceivingEffect(ESuit::Club);
    EXPECT_EQ(CountErrors("GetReceivingEffect: no template \"Card_Club_effect\""), 1);
}

TEST(ReceivingEffectTemplate, ReadsItsDescriptionAndRefusesABrokenOne) {
    auto effect = ReceivingEffectTemplate::FromBundle("e", R"({"color": "#102030", "sparks": 500, "duration": 0.4})");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->SparkColor, (Color{0x10, 0x20, 0x30, 255}));
    EXPECT_EQ(effect->Sparks, 64) << "kept small";
    EXPECT_FLOAT_EQ(effect->Duration, 0.4f);
    // The refused texts are, in turn, empty, an array instead of an object, without a colour, with
    // a colour that is not in hex form, without sparks, and with a fractional spark count.
    for (const char* text : {"", "[]", R"({"sparks": 3})", R"({"color": "red", "sparks": 3})",
                             R"({"color": "#ffffff"})", R"({"color": "#ffffff", "sparks": 2.5})"})
        EXPECT_EQ(ReceivingEffectTemplate::FromBundle("e", text), nullptr) << text;
}

}  // namespace
