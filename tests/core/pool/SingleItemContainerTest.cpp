/*
 * Checks a one-place mailbox: Set stores or replaces the pending item, and TryTake moves it out
 * and leaves the box empty. Item types that have an empty state ignore a Set with it, while plain
 * values are always stored. The tests cover shared, optional, plain and move-only items.
 */
#include "core/pool/SingleItemContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using Utils::SingleItemContainer;

namespace {

struct Input {
    int id = 0;
};

TEST(SingleItemContainerTest, NullItemIsIgnoredAndNewerItemReplacesPendingOne) {
    SingleItemContainer<std::shared_ptr<Input>> box;
    box.Set(nullptr);
    EXPECT_FALSE(box.HasItem());

    auto a = std::make_shared<Input>(Input{1});
    auto b = std::make_shared<Input>(Input{2});
    box.Set(a);
    box.Set(b);
    box.Set(nullptr);  // does not wipe the pending b
    ASSERT_TRUE(box.HasItem());

    std::shared_ptr<Input> taken;
    EXPECT_TRUE(box.TryTake(taken));
    EXPECT_EQ(taken, b);
    EXPECT_FALSE(box.HasItem());
    // The two owners are b and taken.
    EXPECT_EQ(b.use_count(), 2);  // the container let go of it

    EXPECT_FALSE(box.TryTake(taken));
    // A failed take also resets the output, so the item from the earlier take does not linger.
    EXPECT_EQ(taken, nullptr);
}

TEST(SingleItemContainerTest, EmptyOptionalIsIgnored) {
    SingleItemContainer<std::optional<Input>> box;
    box.Set(std::nullopt);
    EXPECT_FALSE(box.HasItem());
    box.Set(Input{3});
    // An empty optional must not wipe the pending item 3.
    box.Set(std::nullopt);

    std::optional<Input> taken;
    ASSERT_TRUE(box.TryTake(taken));
    EXPECT_EQ(taken->id, 3);
}

TEST(SingleItemContainerTest, ValueTypesAlwaysSetAndEmptyTakeGivesTheDefault) {
    SingleItemContainer<int> box;
    // Zero is a real item here, since an int has no empty state.
    box.Set(0);
    EXPECT_TRUE(box.HasItem());

    int taken = 9;
    EXPECT_TRUE(box.TryTake(taken));
    EXPECT_EQ(taken, 0);
    // Set to 9 again so that the 0 below can only come from the failed take.
    taken = 9;
    EXPECT_FALSE(box.TryTake(taken));
    EXPECT_EQ(taken, 0);
}

TEST(SingleItemContainerTest, HoldsMoveOnlyItems) {
    SingleItemContainer<std::unique_ptr<Input>> box;
    box.Set(std::make_unique<Input>(Input{4}));

    std::unique_ptr<Input> taken;
    ASSERT_TRUE(box.TryTake(taken));
    EXPECT_EQ(taken->id, 4);
    EXPECT_FALSE(box.HasItem());
}

}  // namespace
