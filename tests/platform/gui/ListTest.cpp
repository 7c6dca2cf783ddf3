/*
 * Builds lists from the Widgets package, moves them by calls, drags and wheel turns, and compares
 * positions, titles and item indices with numbers worked out from the item sizes. Virtual lists
 * hold objects just for the items in view and hand them on while scrolling, which the tests follow
 * through a renderer that writes each item's index into its title and a counter of rows
 * constructed. Input is queued and takes effect on Step, so tests step before they look at its
 * result.
 */
#include <gtest/gtest.h>

#include <set>

#include "WidgetFixture.h"
#include "platform/gui/GButton.h"
#include "platform/gui/GList.h"
#include "platform/gui/GTextField.h"
#include "platform/gui/UIObjectFactory.h"

using namespace platform;

namespace {

// A row that counts how many were ever made.
class CountedRow : public GComponent {
public:
    // Counts constructions and is not lowered when a row dies, so an unchanged number means
    // objects were reused. Being static it outlives a test, and SetUp sets it back to zero.
    static inline int made = 0;
    CountedRow() { ++made; }
};

class ListTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        CountedRow::made = 0;
        // Both kinds of row are made as CountedRow, so the limits on made cover the two together.
        UIObjectFactory::SetPackageItemExtension<CountedRow>("ui://Widgets/Row");
        UIObjectFactory::SetPackageItemExtension<CountedRow>("ui://Widgets/TallRow");
    }

    // A virtual list of 500x500 at (100, 100) whose rows show their index.
    std::shared_ptr<GList> VirtualList(int count) {
        // The renderer runs again whenever scrolling brings an item into view, long after this
        // function has returned, so it captures the fixture and records into a member instead of a
        // local.
        auto list = Stage(Make<GList>("List"), 100, 100);
        list->SetItemRenderer([this](int index, const std::shared_ptr<GObject>& item) {
            item->As<GComponent>()->GetChild("title")->SetText("Row " + std::to_string(index));
            rendered.push_back(index);
        });
        list->SetVirtual();
        list->SetNumItems(count);
        return list;
    }

    // Titles in child order; each child must be a component with a "title" child.
    static std::vector<std::string> Titles(const GList& list) {
        std::vector<std::string> titles;
        for (const auto& child : list.Children()) titles.push_back(child->As<GComponent>()->GetChild("title")->Text());
        return titles;
    }

    // Indices in the order they were rendered. A test clears it before the step whose rendering it
    // wants to see alone.
    std::vector<int> rendered;
};

TEST_F(ListTest, ItemsAreLaidOutInAColumnARowOrRowsThatWrap) {
    struct Case {
        ListLayoutType layout;
        std::vector<Vec2> places;
        Vec2 content;
    };
    // Tiles of 100x100 in a list 250 wide, with gaps of 10 between lines and 5 between columns.
    const Case cases[] = {
        {ListLayoutType::SingleColumn, {{0, 0}, {0, 110}, {0, 220}, {0, 330}}, {250, 430}},
        {ListLayoutType::SingleRow, {{0, 0}, {105, 0}, {210, 0}, {315, 0}}, {415, 300}},
        {ListLayoutType::FlowHorizontal, {{0, 0}, {105, 0}, {0, 110}, {105, 110}}, {205, 210}},
    };
    // With four tiles the column is 4 * 100 + 3 * 10 = 430 high and the row 4 * 100 + 3 * 5 = 415
    // wide. In the flow layout two tiles take 205 and a third would need 310 of the 250 available,
    // so it wraps, and two lines take 210.
    for (const Case& c : cases) {
        auto list = Stage(Make<GList>("List"), 0, 0);
        list->SetSize(250, 300);
        list->SetLayout(c.layout);
        list->SetLineGap(10);
        list->SetColumnGap(5);
        // Keeps the tiles at their own size instead of letting the list stretch them.
        list->SetAutoResizeItem(false);
        for (int i = 0; i < 4; ++i) list->AddItemFromPool("ui://Widgets/Tile");
        list->ResizeToFit();
        std::vector<Vec2> places;
        for (const auto& child : list->Children()) places.push_back(child->XY());
        EXPECT_EQ(places, c.places) << static_cast<int>(c.layout);
        // A single row is fitted in width, the other layouts in height, so just that side is
        // compared.
        const float fitted = c.layout == ListLayoutType::SingleRow ? list->Width() : list->Height();
        EXPECT_EQ(fitted, c.layout == ListLayoutType::SingleRow ? c.content.x : c.content.y);
        list->Dispose();
    }
}

TEST_F(ListTest, AuthoredItemsTakeTheColumnsWidth) {
    auto list = Make<GList>("Authored");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->NumItems(), 3);
    list->SetWidth(700);
    // Fits the height to the first two items: the second starts at 110 and the list ends at 260,
    // which leaves 150 for it.
    list->ResizeToFit(2);
    EXPECT_EQ(list->GetChild("second")->Y(), 110);
    EXPECT_EQ(list->GetChild("third")->Width(), 700);
    EXPECT_EQ(list->GetChild("third")->As<GComponent>()->GetChild("bg")->Width(), 700) << "relations follow";
    EXPECT_EQ(list->Height(), 260);
}

TEST_F(ListTest, AVirtualListOf120ItemsRecyclesAHandfulOfObjects) {
    auto list = VirtualList(120);
    EXPECT_EQ(list->NumItems(), 120);
    // A view of 500 shows exactly five rows of 100 while the position is a multiple of 100.
    EXPECT_EQ(list->NumChildren(), 5);
    EXPECT_EQ(Titles(*list).front(), "Row 0");
    ScrollPane* pane = list->GetScrollPane();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->ContentHeight(), 12000);

    std::set<int> seen;
    // Steps of 37 are shorter than a row, so no row can be jumped over. The last positions lie
    // beyond the end and are held at 12000 - 500 = 11500.
    for (float pos = 0; pos <= 12000; pos += 37) {
        pane->SetPosY(pos);
        for (int i = 0; i < list->NumChildren(); ++i) seen.insert(list->ChildIndexToItemIndex(i));
    }
    EXPECT_EQ(seen.size(), 120u) << "every item came into view";
    EXPECT_EQ(pane->PosY(), 11500);
    // Between multiples of 100 the view touches six rows, so seven leaves room for one spare while
    // 120 items pass by.
    EXPECT_LE(CountedRow::made, 7) << "objects are handed on, not made";
    EXPECT_EQ(Titles(*list), (std::vector<std::string>{"Row 115", "Row 116", "Row 117", "Row 118", "Row 119"}));
    EXPECT_EQ(list->GetFirstChildInView(), 0);
    EXPECT_EQ(list->ChildIndexToItemIndex(0), 115);
    EXPECT_EQ(list->ItemIndexToChildIndex(117), 2);
    // An item without an object at the moment has no child index and gives -1.
    EXPECT_EQ(list->ItemIndexToChildIndex(3), -1);

    // Resetting the count renders what is in view again, and scrolls back into the content.
    rendered.clear();
    // 21 rows are 2100 high, so the position falls from 11500 to 2100 - 500 = 1600, where rows 16
    // to 20 fill the view.
    list->SetNumItems(21);
    EXPECT_EQ(pane->PosY(), 1600);
    EXPECT_EQ(rendered, (std::vector<int>{16, 17, 18, 19, 20}));
    // The view now covers 150 to 650, which cuts rows 1 and 6 and so needs six objects.
    pane->SetPosY(150);
    EXPECT_EQ(Titles(*list), (std::vector<std::string>{"Row 1", "Row 2", "Row 3", "Row 4", "Row 5", "Row 6"}));
    EXPECT_EQ(list->GetChildAt(0)->Y(), 100) << "items lie at their content position";
    // The list stands at 100, the row at 100 within the content, and the content is moved up by
    // 150, so the row's top is at 50 on screen.
    EXPECT_NEAR(list->GetChildAt(0)->LocalToGlobal({0, 0}).y, 100 + 100 - 150, 0.01);
}

TEST_F(ListTest, TheProviderNamesEachItemsUrlAndObjectsServeTheirOwnUrl) {
    auto list = Stage(Make<GList>("List"), 100, 100);
    // Indices divisible by three get the tall row, the others the list's default item.
    list->SetItemProvider([](int index) { return index % 3 == 0 ? "ui://Widgets/TallRow" : ""; });
    // Checked on each rendering, so a recycled tall row handed to a plain item, or the reverse,
    // would fail here.
    list->SetItemRenderer([&](int index, const std::shared_ptr<GObject>& item) {
        EXPECT_EQ(item->GetPackageItem()->name, index % 3 == 0 ? "TallRow" : "Row") << index;
    });
    list->SetVirtual();
    list->SetNumItems(30);
    ScrollPane* pane = list->GetScrollPane();
    // Ten tall rows of 150 and twenty rows of 100.
    EXPECT_EQ(pane->ContentHeight(), 3500);
    for (float pos = 0; pos <= 3500; pos += 45) pane->SetPosY(pos);
    EXPECT_LE(CountedRow::made, 12);
    // Items 0 to 8 come before it: the tall ones 0, 3 and 6 and six plain ones, 1050 together.
    list->ScrollToView(9, false, true);
    EXPECT_EQ(pane->PosY(), 3 * 150 + 6 * 100);
    // Item 12 spans 1400 to 1550 and the view 1050 to 1550, so it just fits and nothing moves.
    list->ScrollToView(12);
    EXPECT_EQ(pane->PosY(), 3 * 150 + 6 * 100) << "in view: stays";
    // Seven tall and thirteen plain items come before it, so it spans 2350 to 2450; its lower edge
    // meets that of the view at 1950.
    list->ScrollToView(20);
    EXPECT_EQ(pane->PosY(), 7 * 150 + 13 * 100 + 100 - 500) << "after the view: comes to its end";
    list->ScrollToView(2);
    EXPECT_EQ(pane->PosY(), 150 + 100) << "before the view: comes to its start";
}

TEST_F(ListTest, AClickInsideAnItemGivesItsIndex) {
    auto list = VirtualList(120);
    std::vector<int> clicked;
    list->OnClickItem().Add([&](EventContext& context) {
        clicked.push_back(context.ItemIndex());
        // The touch lands on the title within the row, yet the event gives the row itself, the
        // direct child of the list.
        EXPECT_EQ(context.Item()->Parent(), list.get());
    });
    Tap(300, 350);  // the title text of the third row
    list->GetScrollPane()->SetPosY(5000);
    // The point is 50 below the list's top, which at position 5000 is content position 5050, in
    // row 50. Its child index would be 0, so this tells the two indices apart.
    Tap(300, 150);
    EXPECT_EQ(clicked, (std::vector<int>{2, 50}));
}

TEST_F(ListTest, ADragScrollsThenGlidesAndSlowsToAStop) {
    auto list = VirtualList(120);
    ScrollPane* pane = list->GetScrollPane();
    int clicks = 0;
    list->OnClickItem().Add([&] { ++clicks; });
    Press(300, 500);
    Step();
    // Ten moves of 20 pull the content by 200, with nothing lost at the start of the drag.
    for (int i = 1; i <= 10; ++i) {
        Drag(300, 500 - 20.0f * i);
        Step();
    }
    EXPECT_TRUE(pane->IsDragging());
    EXPECT_EQ(pane->PosY(), 200);
    Release(300, 300);
    Step();
    const float released = pane->PosY();
    // 20 units a step at 1200 a second makes a step a sixtieth of a second, so this watches the
    // first sixth of a second of the glide.
    Step(10);
    const float early = pane->PosY() - released;
    EXPECT_GT(early, 50) << "glides on at the drag's speed of 1200 a second";
    Step(300);
    const float stopped = pane->PosY();
    Step(10);
    EXPECT_EQ(pane->PosY(), stopped) << "stopped";
    EXPECT_GT(stopped - released, early * 2);
    EXPECT_EQ(clicks, 0) << "a drag is no click";

    // A slower deceleration rate stops sooner.
    pane->SetPosY(0);
    // The same drag again. Above, the glide passed 100 units in total; at this rate it stays under
    // 60.
    pane->SetDecelerationRate(0.2f);
    Press(300, 500);
    for (int i = 1; i <= 10; ++i) {
        Drag(300, 500 - 20.0f * i);
        Step();
    }
    Release(300, 300);
    Step(60);
    EXPECT_LT(pane->PosY() - 200, 60);
}

TEST_F(ListTest, ADragBegunOnAButtonScrollsAndLetsTheButtonGo) {
    auto list = Stage(Make<GList>("List"), 100, 100);
    // These buttons are real children, as the list is not virtual. The press lands on the first
    // one, which must show as pressed before the drag takes the touch away from it.
    list->SetDefaultItem("ui://Widgets/Button");
    list->SetNumItems(20);
    auto button = list->GetChildAt(0)->As<GButton>();
    int clicks = 0;
    button->OnClick().Add([&] { ++clicks; });
    Press(200, 140);
    Step();
    EXPECT_TRUE(button->Pressed());
    for (int i = 1; i <= 5; ++i) {
        Drag(200, 140 - 10.0f * i);
        Step();
    }
    Release(200, 90);
    Step();
    EXPECT_GE(list->GetScrollPane()->PosY(), 50) << "both took the touch";
    EXPECT_FALSE(button->Pressed());
    EXPECT_EQ(clicks, 0);
}

// A wheel turn scrolls the list under the pointer, a notch at a time and no further than its ends; a list
// that cannot go further that way lets the turn go on to the one around it.
TEST_F(ListTest, TheWheelScrollsTheListUnderThePointer) {
    auto list = VirtualList(120);
    auto other = Stage(Make<GList>("List"), 600, 100);
    other->SetDefaultItem("ui://Widgets/Button");
    other->SetNumItems(20);
    ScrollPane* pane = list->GetScrollPane();
    // Steps after each turn, so the new position can be read right away.
    auto wheel = [this](float x, float y, float notches) {
        Input::PushWheel({x, y, notches});
        Step();
    };

    wheel(300, 300, -1);
    // The size of a notch is measured here, and later expectations are multiples of it instead of
    // a fixed number.
    const float notch = pane->PosY();
    EXPECT_GT(notch, 0) << "towards the end";
    wheel(300, 300, -2.5f);
    EXPECT_FLOAT_EQ(pane->PosY(), notch * 3.5f) << "smooth wheels turn fractions";
    EXPECT_EQ(other->GetScrollPane()->PosY(), 0) << "only the list under the pointer";
    wheel(300, 300, 10);
    EXPECT_EQ(pane->PosY(), 0) << "not past the start";
    wheel(300, 300, -1000);
    EXPECT_EQ(pane->PosY(), 11500) << "nor past the end";
    EXPECT_EQ(Titles(*list).back(), "Row 119");
    wheel(50, 50, 5);
    EXPECT_EQ(pane->PosY(), 11500) << "nothing scrolls outside it";

    // The other list, by one of its items, and a list inside it at its start.
    wheel(700, 140, -1);
    EXPECT_FLOAT_EQ(other->GetScrollPane()->PosY(), notch);
    auto inner = Make<GList>("List");
    inner->SetSize(300, 200);
    inner->SetDefaultItem("ui://Widgets/Button");
    inner->SetNumItems(20);
    other->AddChildAt(inner, 0);
    // Moves the outer list off its start, so that it has somewhere to go when a turn upwards
    // reaches it.
    other->GetScrollPane()->SetPosY(50);
    Step();
    // Taken after the outer list has scrolled and stepped, because its position decides where the
    // inner list is on screen.
    const Vec2 innerCentre = inner->LocalToGlobal({150, 100});
    wheel(innerCentre.x, innerCentre.y, -1);
    EXPECT_FLOAT_EQ(inner->GetScrollPane()->PosY(), notch) << "the innermost list first";
    EXPECT_EQ(other->GetScrollPane()->PosY(), 50);
    // The inner list is one notch from its start, so a turn of five is more than it can use. The
    // rest is not handed to the outer list; that takes a new turn, begun when the inner one is
    // already at its start.
    wheel(innerCentre.x, innerCentre.y, 5);
    EXPECT_EQ(inner->GetScrollPane()->PosY(), 0);
    EXPECT_EQ(other->GetScrollPane()->PosY(), 50) << "the turn that brought the inner one to its start";
    wheel(innerCentre.x, innerCentre.y, 1);
    EXPECT_EQ(other->GetScrollPane()->PosY(), 0) << "at its start, the inner list passes the turn on";
}

TEST_F(ListTest, AnAnimatedScrollEasesToItsTarget) {
    auto list = VirtualList(120);
    ScrollPane* pane = list->GetScrollPane();
    int scrolls = 0;
    pane->OnScroll().Add([&] { ++scrolls; });
    pane->SetPosY(3000, true);
    EXPECT_EQ(pane->PosY(), 0);
    // A quarter of a second in, an even motion would show less clearly whether the scroll slows
    // towards its end, so more than half the way is asked for.
    Step(15);
    EXPECT_GT(pane->PosY(), 1500) << "eases out";
    EXPECT_LT(pane->PosY(), 3000);
    Step(30);
    EXPECT_EQ(pane->PosY(), 3000);
    EXPECT_GT(scrolls, 10);
    EXPECT_EQ(Titles(*list).front(), "Row 30");
    pane->ScrollTop(true);
    Step(40);
    EXPECT_EQ(pane->PosY(), 0);
    // Without the animation argument the position jumps at once, so no Step is needed.
    pane->ScrollBottom();
    EXPECT_EQ(pane->PosY(), 11500);
}

TEST_F(ListTest, ACountWithoutVirtualMakesAndRendersEveryItem) {
    auto list = Make<GList>("List");
    std::vector<int> indices;
    list->SetItemRenderer([&](int index, const std::shared_ptr<GObject>&) { indices.push_back(index); });
    list->SetNumItems(8);
    EXPECT_EQ(list->NumChildren(), 8);
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // Shrinking drops items from the end, so the object at index 1 must still be the same one
    // afterwards.
    const auto kept = list->GetChildAt(1);
    list->SetNumItems(2);
    EXPECT_EQ(list->NumChildren(), 2);
    EXPECT_EQ(list->GetChildAt(1), kept);
    list->SetNumItems(4);
    EXPECT_EQ(CountedRow::made, 8) << "the dropped items came back from the pool";
    // Three rows make 300, above the minimum of 50. With no rows to fit, the minimum decides.
    list->ResizeToFit(3, 50);
    EXPECT_EQ(list->Height(), 300);
    list->ResizeToFit(0, 50);
    EXPECT_EQ(list->Height(), 50);
}

}  // namespace
