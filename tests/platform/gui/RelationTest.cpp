/*
 * Checks that objects tied by relations move or resize when their target does. The tests change a
 * sibling, a parent or the screen size and then read the follower's position and size. Relations
 * pass on changes rather than setting absolute places, so the expected values are the starting
 * ones plus the target's shift or growth.
 */
#include <gtest/gtest.h>

#include "GuiFixture.h"
#include "platform/gui/GGraph.h"

using namespace platform;

namespace {

using RelationTest = GuiFixture;

TEST_F(RelationTest, ASiblingFollowsItsTargetsMovesAndSizeChanges) {
    auto panel = Create("Panel");
    auto banner = panel->GetChild("banner"), score = panel->GetChild("score");
    // The score follows the banner's bottom edge: a height of 250 puts it at 250, and moving the
    // banner down by 50 puts it at 300.
    banner->SetHeight(250);  // score: Top_Bottom to the banner
    EXPECT_EQ(score->Y(), 250);
    banner->SetY(50);
    EXPECT_EQ(score->Y(), 300);
    EXPECT_EQ(score->X(), 0);
    // Removing the relation leaves the score where it is, and later banner changes no longer reach
    // it.
    score->RemoveRelation(banner.get(), RelationType::Top_Bottom);
    banner->SetHeight(100);
    EXPECT_EQ(score->Y(), 300);
}

TEST_F(RelationTest, ChildrenFollowTheirParentsSize) {
    struct Case {
        RelationType type;
        Vec2 xy, size;
    };
    // A 100x100 child at (10, 20) of a 400x400 parent that grows by (200, 100).
    const Case cases[] = {
        {RelationType::Left_Left, {10, 20}, {100, 100}},     {RelationType::Left_Center, {110, 20}, {100, 100}},
        {RelationType::Right_Right, {210, 20}, {100, 100}},  {RelationType::Center_Center, {110, 20}, {100, 100}},
        {RelationType::Middle_Middle, {10, 70}, {100, 100}}, {RelationType::Bottom_Bottom, {10, 120}, {100, 100}},
        {RelationType::Width, {10, 20}, {300, 100}},         {RelationType::Height, {10, 20}, {100, 200}},
        {RelationType::Size, {10, 20}, {300, 200}},
    };
    // The parent's right edge moves by 200 and its centre by 100; its bottom moves by 100 and its
    // middle by 50. So Right_Right gives x 10 + 200 = 210, Left_Center gives 10 + 100 = 110,
    // Middle_Middle gives y 20 + 50 = 70, and Width gives 100 + 200 = 300.
    for (const Case& c : cases) {
        auto parent = std::make_shared<GComponent>();
        parent->SetSize(400, 400);
        auto child = std::make_shared<GGraph>();
        child->DrawRect(100, 100, 0, {}, {});
        child->SetXY(10, 20);
        parent->AddChild(child);
        // The relation is added after both sizes are set, so just the changes below count towards
        // the result.
        child->AddRelation(parent.get(), c.type);
        parent->SetXY(500, 500);  // a parent moving moves nothing inside it
        parent->SetSize(600, 500);
        EXPECT_EQ(child->XY(), c.xy) << static_cast<int>(c.type);
        EXPECT_EQ(child->Size(), c.size) << static_cast<int>(c.type);
    }
}

TEST_F(RelationTest, PanelsFollowTheRootWhenTheScreenTurns) {
    auto panel = StagePanel();
    panel->AddRelation(&GRoot::Instance(), RelationType::Size);
    platform::Screen::SetSize(1920, 1080);
    Step();
    EXPECT_EQ(GRoot::Instance().Size(), (Vec2{1920, 1080}));
    EXPECT_EQ(panel->Size(), (Vec2{1920, 1080}));
    // Inside the panel: the banner keeps the width, the tool bar stays at the bottom.
    EXPECT_EQ(panel->GetChild("banner")->Width(), 1920);
    // The panel loses 1920 - 1080 = 840 of height, and the tool bar at its bottom moves up by as
    // much.
    EXPECT_EQ(panel->GetChild("Tools")->Y(), 1700 - 840);
    EXPECT_EQ(panel->GetChildByPath("Tools")->Width(), 1920);
    platform::Screen::SetSize(1080, 1920);
    Step();
    // Turning back must restore the exact place, so the shifts may not leave a remainder behind.
    EXPECT_EQ(panel->GetChild("Tools")->Y(), 1700);
}

// Each object is the other's target, so moving one comes back to it through the other. The update
// has to end, and `a` must stay at 10 instead of being shifted a second time by the move it
// caused.
TEST_F(RelationTest, ObjectsFollowingEachOtherDoNotLoop) {
    auto parent = std::make_shared<GComponent>();
    auto a = std::make_shared<GGraph>(), b = std::make_shared<GGraph>();
    parent->AddChild(a);
    parent->AddChild(b);
    a->AddRelation(b.get(), RelationType::Left_Left);
    b->AddRelation(a.get(), RelationType::Left_Left);
    a->SetX(10);
    EXPECT_EQ(b->X(), 10);
    EXPECT_EQ(a->X(), 10);
}

}  // namespace
