/*
 * Tests the helpers between game code and the UI toolkit: the overlay layer, the intersection
 * check, controller pages and tweens on UI objects. Objects are put on the root, driven by taps or
 * stepped frames, and then read back. The tween tests go through an adapter looked up from the
 * object, and rely on the same object giving the same adapter each time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/tween/GObjectTweenTarget.h"
#include "core/tween/TW.h"
#include "core/utils/OverlayUILayer.h"
#include "core/utils/UIKitUtils.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GGraph.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/GTextField.h"
#include "ui/UiFixture.h"

using Utils::GObjectTweenTarget;
using Utils::TW;
using Utils::UIKitUtils;

namespace {

class UIToolkitHelpersTest : public UiFixture {
protected:
    static std::shared_ptr<platform::GGraph> Box(float x, float y, float width, float height) {
        auto box = std::make_shared<platform::GGraph>();
        box->DrawRect(width, height, 0, {0, 0, 0, 255}, {255, 0, 0, 255});
        box->SetXY(x, y);
        return box;
    }
};

}  // namespace

TEST_F(UIToolkitHelpersTest, TheOverlayLayerTopsTheRootAndLetsTouchesThrough) {
    auto layer = Utils::OverlayUILayer::instance();
    EXPECT_EQ(Utils::OverlayUILayer::instance(), layer);
    EXPECT_EQ(layer->Name(), "UITopLayer");
    EXPECT_EQ(layer->SceneName(), "UITopLayer");
    EXPECT_EQ(layer->SortingOrder(), 1000);

    // Covers the whole root and is added after the layer, so the tap below reaches it only if the
    // layer sorts above it and lets touches pass.
    auto below = Box(0, 0, 1080, 1920);
    int clicks = 0;
    below->OnClick().Add([&] { ++clicks; });
    platform::GRoot::Instance().AddChild(below);
    EXPECT_EQ(platform::GRoot::Instance().GetChildAt(platform::GRoot::Instance().NumChildren() - 1), layer)
        << "stays above what is added later";
    Tap(500, 500);
    EXPECT_EQ(clicks, 1);

    platform::GRoot::Instance().ApplyScreenSize(1920, 1080);
    EXPECT_EQ(layer->Size(), (platform::Vec2{1920, 1080}));

    // This replaces the root. The old layer is still held here, so the new one can't share its
    // address and the comparison is sound.
    platform::UIRuntime::ResetForTests();
    auto fresh = Utils::OverlayUILayer::instance();
    EXPECT_NE(fresh, layer) << "made again on the new root";
    EXPECT_TRUE(fresh->OnStage());
}

TEST_F(UIToolkitHelpersTest, ElementsIntersectByTheirGlobalRectangles) {
    struct Case {
        platform::Vec2 second;
        platform::Vec2 pivot;
        bool intersecting;
        float dis;
    };
    // The last number is the squared distance between the two boxes: 99 * 99 = 9801, and 50 * 50 +
    // 50 * 50 = 5000. Boxes 100 wide and exactly 100 apart do not count as intersecting. In the
    // pivot case 140 - 0.5 * 100 = 90, which is an overlap with distance 90 * 90 = 8100.
    const Case cases[] = {
        {{100, 0}, {0, 0}, false, 10000},  // edges touch
        {{99, 0}, {0, 0}, true, 9801},     {{50, 50}, {0, 0}, true, 5000}, {{0, 100}, {0, 0}, false, 10000},
        {{140, 0}, {0.5f, 0}, true, 8100},  // the pivot moves the second corner back by half its width
    };
    // The parent's offset moves both boxes alike, so it must cancel out of the global rectangles.
    auto parent = std::make_shared<platform::GComponent>();
    parent->SetXY(300, 400);
    platform::GRoot::Instance().AddChild(parent);
    for (const Case& c : cases) {
        auto first = Box(0, 0, 100, 100);
        auto second = Box(c.second.x, c.second.y, 100, 100);
        second->SetPivot(c.pivot.x, c.pivot.y);
        parent->AddChild(first);
        parent->AddChild(second);
        // No case expects -1, so a distance left unwritten would fail, also where the boxes do not
        // intersect.
        float dis = -1;
        EXPECT_EQ(UIKitUtils::AreElementsIntersecting(*first, *second, dis), c.intersecting)
            << c.second.x << "," << c.second.y;
        EXPECT_FLOAT_EQ(dis, c.dis);
        parent->RemoveChildren(true);
    }
}

TEST_F(UIToolkitHelpersTest, ApplyControllerPageSelectsAPageOfANamedController) {
    auto card = Create("Card");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(UIKitUtils::ApplyControllerPage(card.get(), "face", "Front"), card.get());
    EXPECT_EQ(card->GetController("face")->SelectedPage(), "Front");
    // An unknown controller name changes nothing and still hands the object back; a null object
    // gives null.
    EXPECT_EQ(UIKitUtils::ApplyControllerPage(card.get(), "none", "Back"), card.get());
    EXPECT_EQ(card->GetController("face")->SelectedPage(), "Front");
    EXPECT_EQ(UIKitUtils::ApplyControllerPage(nullptr, "face", "Back"), nullptr);
}

TEST_F(UIToolkitHelpersTest, TweenHelpersDriveUIObjectsThroughOneAdapterEach) {
    auto box = Box(0, 0, 100, 100);
    platform::GRoot::Instance().AddChild(box);
    auto target = GObjectTweenTarget::Of(box);
    EXPECT_EQ(GObjectTweenTarget::Of(box), target);
    EXPECT_EQ(GObjectTweenTarget::Of(nullptr), nullptr);

    TW::RunTween(target, TW::MoveTo(0.5f, 200, 300));
    TW::RunTween(target, TW::AlphaTo(0.5f, 0.25f));
    // 33 frames, just past the 30 that half a second takes, so both tweens have ended. They run
    // side by side on one target.
    Advance(0.55f);
    EXPECT_EQ(box->XY(), (platform::Vec2{200, 300}));
    EXPECT_FLOAT_EQ(box->Alpha(), 0.25f);

    TW::RunTween(target, TW::MoveTo(1, 0, 0));
    Advance(0.5f);
    // The adapter is looked up again here on purpose, halfway through the move. The box must then
    // hold its place for the half second that the move had left.
    TW::StopAllTween(GObjectTweenTarget::Of(box));
    const auto stopped = box->XY();
    Advance(0.5f);
    EXPECT_EQ(box->XY(), stopped) << "StopAllTween reaches the tweens through the same adapter";

    int removals = 0;
    auto token = target->OnRemovedFromStage.Add([&](Utils::ITweenUIObject&) { ++removals; });
    // The removal disposes the box and its adapter and raises the event once. The test still holds
    // both, so it can go on to check that a late position change is ignored.
    TW::RunTween(target, TW::RemoveSelf(0.1f));
    Advance(0.15f);
    EXPECT_TRUE(box->IsDisposed());
    EXPECT_TRUE(target->IsDisposed());
    EXPECT_EQ(removals, 1);
    target->SetPosition({5, 5, 0});
    EXPECT_EQ(box->XY(), stopped) << "a disposed object takes nothing";
}

TEST_F(UIToolkitHelpersTest, TemplateCountersFillATextFieldsVariables) {
    auto field = std::make_shared<platform::GTextField>();
    field->SetText("Score {score=0}");
    field->SetTemplateVarsEnabled(true);
    platform::GRoot::Instance().AddChild(field);
    // The name must match the placeholder in the text, whose own value is 0. The count ends as the
    // whole number 120 in the shown text.
    TW::RunTween(GObjectTweenTarget::Of(field), TW::TextTemplateValueFromTo(0.5f, 0, 120, "score"));
    Advance(0.55f);
    EXPECT_EQ(field->ShownText(), "Score 120");
}
