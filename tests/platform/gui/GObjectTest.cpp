/*
 * Exercises the tree of GUI objects: the order of children, lookup, stage events, disposal,
 * coordinate mapping and the layers of GRoot. Some tests build small trees from Box and
 * GComponent, others use the fixture's "Panel". Being on stage means being reachable from GRoot,
 * and both the added and removed events and the per-frame updates depend on it. A disposed object
 * leaves the tree at once, but its memory is released only in a later Step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GuiFixture.h"
#include "platform/gui/GGraph.h"
#include "platform/gui/UIConfig.h"

using namespace platform;

namespace {

using ObjectTreeTest = GuiFixture;

std::shared_ptr<GGraph> Box(const std::string& name, float w = 10, float h = 10) {
    auto box = std::make_shared<GGraph>();
    box->SetName(name);
    box->DrawRect(w, h, 0, {}, {255, 255, 255, 255});
    return box;
}

// Lists the children in index order, so one comparison covers both who is there and in what order.
std::vector<std::string> Names(const GComponent& c) {
    std::vector<std::string> names;
    for (const auto& child : c.Children()) names.push_back(child->Name());
    return names;
}

// Children with a sorting order form a block behind the plain ones, sorted by that order: 5 comes
// before 10 although "high" was added first. Plain children keep the order in which they were
// inserted.
TEST_F(ObjectTreeTest, OrderedChildrenStayAbovePlainOnes) {
    auto parent = std::make_shared<GComponent>();
    auto high = Box("high"), low = Box("low");
    high->SetSortingOrder(10);
    low->SetSortingOrder(5);
    parent->AddChild(high);
    parent->AddChild(Box("a"));
    parent->AddChild(low);
    parent->AddChild(Box("b"));
    parent->AddChildAt(Box("first"), 0);
    EXPECT_EQ(Names(*parent), (std::vector<std::string>{"first", "a", "b", "low", "high"}));

    // Three plain children leave 0 to 2 as valid places, so 99 becomes 2.
    parent->SetChildIndex(parent->GetChild("first").get(), 99);  // clamped below the ordered ones
    EXPECT_EQ(Names(*parent), (std::vector<std::string>{"a", "b", "first", "low", "high"}));
    low->SetSortingOrder(0);  // plain again: stays where it was among the plain children
    EXPECT_EQ(Names(*parent), (std::vector<std::string>{"a", "b", "first", "low", "high"}));
    high->SetSortingOrder(0);
    // Possible only now that the sorting order is 0 and "high" counts as a plain child.
    parent->SetChildIndex(high.get(), 0);
    EXPECT_EQ(Names(*parent)[0], "high");
}

TEST_F(ObjectTreeTest, ChildrenAreFoundByIndexNameAndPath) {
    auto panel = Create("Panel");
    EXPECT_EQ(panel->GetChildAt(1)->Name(), "banner");
    EXPECT_EQ(panel->GetChildAt(99), nullptr);
    EXPECT_EQ(panel->GetChildByPath("Tools.hintButton")->Name(), "hintButton");
    EXPECT_EQ(panel->GetChildByPath("banner.x"), nullptr);  // a graph has no children
    // The trailing dot asks for a child with an empty name, and there is none.
    EXPECT_EQ(panel->GetChildByPath("Tools."), nullptr);
    EXPECT_EQ(panel->GetChildIndex(panel->GetChild("card").get()), 3);
    // The ordered child is last although it was authored before none.
    EXPECT_EQ(panel->GetChildAt(panel->NumChildren() - 1)->Name(), "top");
}

TEST_F(ObjectTreeTest, StageEventsReachEveryObjectOfTheSubtree) {
    auto panel = Create("Panel");
    int added = 0, removed = 0;
    auto mark = panel->GetChildByPath("card.mark");
    mark->OnAddedToStage().Add([&] { ++added; });
    mark->OnRemovedFromStage().Add([&] {
        ++removed;
        // The object has already left the stage when its handler runs, so a handler can rely on
        // OnStage.
        EXPECT_FALSE(mark->OnStage());
    });
    EXPECT_FALSE(mark->OnStage());
    GRoot::Instance().AddChild(panel);
    EXPECT_TRUE(mark->OnStage());
    EXPECT_EQ(added, 1);
    panel->RemoveFromParent();
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(panel->Parent(), nullptr);
    GRoot::Instance().AddChild(panel);
    EXPECT_EQ(added, 2);
}

// Disposing card reaches down to mark, and each raises its removed event once. From then on
// setters change nothing, so card keeps the position (100, 300). AddChild returns null both when
// the disposed object is the parent and when it is the child.
TEST_F(ObjectTreeTest, DisposeDetachesRaisesRemovedAndFreezesTheObject) {
    auto panel = StagePanel();
    auto card = panel->FindChild<GComponent>("card");
    auto mark = card->GetChild("mark");
    int removed = 0;
    card->OnRemovedFromStage().Add([&] { ++removed; });
    mark->OnRemovedFromStage().Add([&] { ++removed; });
    card->Dispose();
    EXPECT_EQ(removed, 2);
    EXPECT_TRUE(card->IsDisposed());
    EXPECT_TRUE(mark->IsDisposed());
    EXPECT_EQ(panel->GetChild("card"), nullptr);
    card->SetXY(5, 5);
    card->SetVisible(false);
    EXPECT_EQ(card->XY(), (Vec2{100, 300}));
    EXPECT_TRUE(card->Visible());
    EXPECT_EQ(card->AddChild(Box("late")), nullptr);
    EXPECT_EQ(panel->AddChild(card), nullptr);
    card->Dispose();  // again: nothing
    EXPECT_EQ(removed, 2);
}

TEST_F(ObjectTreeTest, AnObjectDisposedInItsOwnHandlerLivesToTheDisposalStep) {
    auto panel = StagePanel();
    // The temporary shared_ptr is gone at the end of this statement, so the test itself doesn't
    // keep the banner alive.
    GObject* banner = panel->GetChild("banner").get();  // held by the panel alone
    std::weak_ptr<GObject> weak = banner->weak_from_this();
    std::string seen;
    banner->OnClick().Add([&](EventContext& context) {
        context.Sender()->Dispose();
        // Reads the object after Dispose has detached it from its only owner. This works because
        // the object is kept until the disposal step of the next frame, so a handler may finish
        // its work on it.
        seen = context.Sender()->Name();
    });
    banner->OnClick().Call();
    EXPECT_EQ(seen, "banner");
    EXPECT_FALSE(weak.expired());
    Step();
    EXPECT_TRUE(weak.expired());
}

TEST_F(ObjectTreeTest, AChildOutlivingItsParentForgetsIt) {
    auto child = Box("child");
    {
        auto parent = std::make_shared<GComponent>();
        parent->AddChild(child);
    }
    // The parent was destroyed at the end of the block while the child lived on. Its links must
    // have been cleared by then, or they would dangle and RemoveFromParent below would follow
    // them.
    EXPECT_EQ(child->Parent(), nullptr);
    EXPECT_EQ(child->DisplayParent(), nullptr);
    child->RemoveFromParent();
    EXPECT_FALSE(child->OnStage());
}

// Adding an ancestor, or the object itself, would close a loop in the tree. AddChild reports the
// refusal with null and leaves both objects where they were.
TEST_F(ObjectTreeTest, AddingAnAncestorAsChildIsRefused) {
    auto outer = std::make_shared<GComponent>();
    auto inner = std::make_shared<GComponent>();
    outer->AddChild(inner);
    EXPECT_EQ(inner->AddChild(outer), nullptr);
    EXPECT_EQ(outer->AddChild(outer), nullptr);
    EXPECT_EQ(outer->Parent(), nullptr);
    // Moving a child takes it out of its old parent.
    auto other = std::make_shared<GComponent>();
    other->AddChild(inner);
    EXPECT_EQ(outer->NumChildren(), 0);
    EXPECT_EQ(inner->Parent(), other.get());
}

TEST_F(ObjectTreeTest, PointsMapBetweenLocalAndGlobalThroughPivotScaleAndRotation) {
    auto outer = std::make_shared<GComponent>();
    outer->SetXY(100, 200);
    outer->SetSize(400, 400);
    outer->SetScale(2, 2);
    GRoot::Instance().AddChild(outer);
    auto inner = Box("inner", 100, 50);
    inner->SetXY(10, 20);
    inner->SetPivot(0.5f, 0.5f);
    inner->SetRotation(90);
    outer->AddChild(inner);

    // Scale about the outer pivot (0, 0), inner turned a quarter about its centre (60, 45).
    const Vec2 global = inner->LocalToGlobal({0, 0});
    // The corner lies (-50, -25) from the centre, and a quarter turn with y pointing down makes
    // that (25, -50). Within outer this is (85, -5); doubled and moved by (100, 200) it gives
    // (270, 190).
    EXPECT_NEAR(global.x, 100 + 2 * (60 + 25), 1e-3);
    EXPECT_NEAR(global.y, 200 + 2 * (45 - 50), 1e-3);
    const Vec2 back = inner->GlobalToLocal(global);
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);

    // With the pivot as anchor the position names the pivot.
    inner->SetRotation(0);
    // The position (10, 20) now names the centre, no longer the top left corner. The local point
    // (50, 25) is that centre, so it maps to (100 + 20, 200 + 40) = (120, 240).
    inner->SetPivot(0.5f, 0.5f, true);
    const Vec2 centre = inner->LocalToGlobal({50, 25});
    EXPECT_NEAR(centre.x, 100 + 2 * 10, 1e-3);
    EXPECT_NEAR(centre.y, 200 + 2 * 20, 1e-3);

    // A scale of zero can't be inverted, so the mapping gives (0, 0) where a division would give
    // infinities.
    inner->SetScale(0, 0);
    EXPECT_EQ(inner->GlobalToLocal({1, 1}), (Vec2{0, 0}));
}

TEST_F(ObjectTreeTest, TheOverlayStaysOnTopAndTheModalLayerTakesTheConfiguredColour) {
    GRoot& root = GRoot::Instance();
    auto overlay = root.OverlayLayer();
    EXPECT_EQ(root.OverlayLayer(), overlay);
    auto late = Box("late", 100, 100);
    auto ordered = Box("ordered", 100, 100);
    ordered->SetSortingOrder(1000);
    root.AddChild(ordered);
    root.AddChild(late);
    // The overlay stays last even against a sorting order of 1000 and a child added after it.
    EXPECT_EQ(root.GetChildAt(root.NumChildren() - 1), overlay);
    EXPECT_EQ(root.HitTest({50, 50}), ordered.get());  // touches pass through the overlay

    // modalLayerColor is static and shared with other tests, so its four values are saved here and
    // put back right after use.
    const float saved[4] = {UIConfig::modalLayerColor[0], UIConfig::modalLayerColor[1], UIConfig::modalLayerColor[2],
                            UIConfig::modalLayerColor[3]};
    UIConfig::modalLayerColor[0] = UIConfig::modalLayerColor[1] = UIConfig::modalLayerColor[2] = 0;
    UIConfig::modalLayerColor[3] = 0.6f;
    auto modal = root.ModalLayer();
    std::copy(saved, saved + 4, UIConfig::modalLayerColor);
    // The layer took the colour when it was requested, so restoring the setting doesn't change it.
    // The alpha is 0.6 * 255 = 153.
    EXPECT_EQ(modal->FillColor(), (Color{0, 0, 0, 153}));
    root.AddChild(modal);
    platform::Screen::SetSize(1920, 1080);
    Step();
    EXPECT_EQ(modal->Size(), (Vec2{1920, 1080}));
    EXPECT_EQ(overlay->Size(), (Vec2{1920, 1080}));
}

// OnUpdate is called only while the component is on stage, also when it sits deeper in the tree:
// no tick before it is added, one in each of three frames, none after its holder is removed.
TEST_F(ObjectTreeTest, ComponentsOnStageUpdateEachFrame) {
    struct Ticker : GComponent {
        int ticks = 0;
        void OnUpdate() override { ++ticks; }
    };
    auto ticker = std::make_shared<Ticker>();
    Step();
    EXPECT_EQ(ticker->ticks, 0);
    auto holder = std::make_shared<GComponent>();
    holder->AddChild(ticker);
    GRoot::Instance().AddChild(holder);
    Step(3);
    EXPECT_EQ(ticker->ticks, 3);
    holder->RemoveFromParent();
    Step();
    EXPECT_EQ(ticker->ticks, 3);
}

}  // namespace
