/*
 * Checks the geometry of the panel on its four pages, portrait or landscape and right- or
 * left-handed. Each case rebuilds the panel through Build, turns the piles into screen-space boxes
 * and compares those boxes with the panel and with one another. No cards are dealt, so the boxes
 * come from slots, with the waste fan and the columns stretched to the room they can take up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AreaFixture.h"

using namespace platform;

namespace {

struct Box {
    std::string name;
    float x0, y0, x1, y1;
};

Box BoxOf(const std::string& name, const GObject& object) {
    // Both corners are converted to screen space, so boxes of objects with different parents can
    // be compared directly.
    const Vec2 a = object.LocalToGlobal({0, 0}), b = object.LocalToGlobal({object.Width(), object.Height()});
    return {name, a.x, a.y, b.x, b.y};
}

// The comparisons are strict, so boxes that only share an edge do not overlap: 0 to 10 and 10 to
// 20 are apart.
bool Overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

class LayoutTest : public AreaFixture, public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

// Every page of the panel: the foundations, the stock, the waste fan and seven full-height columns
// stand inside the panel and apart from one another, and handedness puts the stock on its side.
TEST_P(LayoutTest, PilesStandApartInsideThePanel) {
    const auto [portrait, leftHanded] = GetParam();
    Build(portrait ? Orientation::Portrait : Orientation::Landscape, leftHanded);
    const Box area = BoxOf("panel", *panel);
    EXPECT_EQ(area.x1 - area.x0, portrait ? 1080 : 1920);

    std::vector<Box> boxes;
    for (int i = 0; i < 4; ++i)
        boxes.push_back(BoxOf("foundation" + std::to_string(i), *foundation->GetCardBlockViews()[i]));
    const Box button = BoxOf("stock", *stock->GetEmptyPoker());
    boxes.push_back(button);
    Box fan = BoxOf("waste", *stock->GetParent()->GetChild("item0"));
    const Box newest = BoxOf("waste", *stock->GetParent()->GetChild("item2"));
    // The fan runs from the left edge of item0 to the right edge of item2, so the box covers all
    // three waste slots as one.
    fan.x1 = std::max(fan.x1, newest.x1);
    boxes.push_back(fan);
    const float bottom = tableau->LocalToGlobal({0, tableau->GetBottomY()}).y;
    EXPECT_NEAR(bottom, area.y1, 30) << "the columns reach down to the panel's foot";
    std::vector<Box> columns;
    for (int i = 0; i < 7; ++i) {
        Box column = BoxOf("column" + std::to_string(i), *tableau->GetCardBlockViews()[i]);
        // The slot itself is one card high, 231; only after this check is its lower edge pulled
        // down to the column foot, so that the box stands for a full column.
        EXPECT_FLOAT_EQ(column.y1 - column.y0, 231);
        column.y1 = bottom;
        columns.push_back(column);
        boxes.push_back(column);
    }
    // This also fixes the order: each column starts to the right of the one before it.
    for (int i = 1; i < 7; ++i) EXPECT_GE(columns[i].x0 - columns[i - 1].x1, 4) << "a gap between columns";

    for (const Box& b : boxes) {
        EXPECT_GE(b.x0, area.x0) << b.name;
        EXPECT_LE(b.x1, area.x1) << b.name;
        EXPECT_GE(b.y0, area.y0) << b.name;
        EXPECT_LE(b.y1, area.y1) << b.name;
    }
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << boxes[i].name << " and " << boxes[j].name;

    // The count sits on the stock card.
    const Box label = BoxOf("label", *panel->GetChild("label_Remaining"));
    EXPECT_GE(label.x0, button.x0);
    EXPECT_LE(label.x1, button.x1);
    EXPECT_GE(label.y0, button.y0);
    EXPECT_LE(label.y1, button.y1);

    // Right-handed the stock is on the right of the foundations, left-handed on their left.
    EXPECT_EQ(button.x0 > boxes[0].x0, !leftHanded);
    if (!portrait) {
        // Landscape: foundations and stock on either side of the columns.
        const Box& first = columns.front();
        const Box& last = columns.back();
        // The first four boxes are the foundations, because they were pushed first; the order of
        // the pushes above matters here.
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(leftHanded ? boxes[i].x0 >= last.x1 : boxes[i].x1 <= first.x0);
        EXPECT_TRUE(leftHanded ? button.x1 <= first.x0 : button.x0 >= last.x1);
    }
    EXPECT_TRUE(NoErrors());
}

INSTANTIATE_TEST_SUITE_P(Pages, LayoutTest, ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const auto& test) {
                             // Test names must be unique and free of spaces; (false, false), for
                             // example, gives LandscapeRightHanded.
                             return std::string(std::get<0>(test.param) ? "Portrait" : "Landscape") +
                                    (std::get<1>(test.param) ? "LeftHanded" : "RightHanded");
                         });

}  // namespace
