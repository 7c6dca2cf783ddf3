/*
 * Switches the pages of controllers in the fixture's "Panel" and checks the values this gives to
 * its children. A page of the outer controller can also select a page of a nested component's
 * controller, which in turn changes that component's children.
 */
#include <gtest/gtest.h>

#include "GuiFixture.h"
#include "platform/gui/Controller.h"

using namespace platform;

namespace {

using ControllerTest = GuiFixture;

TEST_F(ControllerTest, PagesMoveChildrenAndNestedComponentsChildren) {
    auto panel = Create("Panel");
    Controller* layout = panel->GetController("layout");
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(panel->GetControllerAt(0), layout);
    EXPECT_EQ(layout->PageCount(), 2);
    EXPECT_EQ(layout->SelectedPage(), "Portrait");
    auto hint = panel->GetChild("hint");
    auto button = panel->GetChildByPath("Tools.hintButton");
    auto side = panel->FindChild<GComponent>("Tools")->GetController("side");
    int changes = 0;
    layout->OnChanged().Add([&] { ++changes; });

    // "Landscape" has values of its own for hint and also turns the "side" controller of Tools to
    // "Right"; it is that second controller's page which the checks on button follow.
    layout->SetSelectedPage("Landscape");
    EXPECT_EQ(layout->SelectedIndex(), 1);
    EXPECT_EQ(hint->XY(), (Vec2{1500, 40}));
    EXPECT_FALSE(hint->Visible());
    EXPECT_EQ(side->SelectedPage(), "Right");
    EXPECT_EQ(button->XY(), (Vec2{900, 20}));
    EXPECT_FLOAT_EQ(button->Alpha(), 0.5f);

    // A page without values gives back what the children were authored with.
    layout->SetSelectedIndex(0);
    EXPECT_EQ(hint->XY(), (Vec2{600, 300}));
    EXPECT_TRUE(hint->Visible());
    EXPECT_EQ(button->XY(), (Vec2{100, 20}));
    EXPECT_FLOAT_EQ(button->Alpha(), 1);
    // One event for each real switch, to "Landscape" and back.
    EXPECT_EQ(changes, 2);

    layout->SetSelectedIndex(0);  // the same page: nothing
    EXPECT_EQ(changes, 2);
}

// With two pages the valid indexes are 0 and 1, so 2 and -1 fall just outside on either side. The
// selection stays at 0. Looking up a page name out of range gives an empty string, and an unknown
// controller gives null.
TEST_F(ControllerTest, UnknownPagesAreIgnoredWithAWarning) {
    auto panel = Create("Panel");
    Controller* layout = panel->GetController("layout");
    layout->SetSelectedPage("Sideways");
    layout->SetSelectedIndex(2);
    layout->SetSelectedIndex(-1);
    EXPECT_EQ(layout->SelectedIndex(), 0);
    EXPECT_TRUE(Logged("Controller \"layout\" of ui://Test/Panel has no page \"Sideways\""));
    EXPECT_TRUE(Logged("has no page 2"));
    EXPECT_EQ(layout->GetPageName(5), "");
    EXPECT_EQ(panel->GetController("nope"), nullptr);
}

}  // namespace
