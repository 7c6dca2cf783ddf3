/*
 * Gives a child a sorting order of 3000 and checks that a sibling added afterwards still gets a
 * lower child index.
 */
#include "core/utils/XGObject.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/gui/GComponent.h"
#include "platform/gui/GGraph.h"

namespace {

TEST(XGObjectTest, ASortGroupKeepsTheObjectAboveLaterSiblings) {
    auto parent = std::make_shared<platform::GComponent>();
    auto grouped = std::make_shared<platform::GGraph>();
    parent->AddChild(grouped);
    Utils::UITool::XGObject::AddSortGroup(grouped.get(), 3000);
    auto later = std::make_shared<platform::GGraph>();
    parent->AddChild(later);
    EXPECT_EQ(grouped->SortingOrder(), 3000);
    // By order of adding alone the later sibling would have the higher index, so this rests on the
    // sort group.
    EXPECT_GT(parent->GetChildIndex(grouped.get()), parent->GetChildIndex(later.get()));
    Utils::UITool::XGObject::AddSortGroup(nullptr, 1);  // nothing to group
}

}  // namespace
