/*
 * Checks that a board position is compared and hashed by its area and both numbers, and that its
 * text form names the area.
 */
#include "core/card/BoardPosition.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace {

TEST(BoardPositionTest, AllThreeFieldsTakePartInEquality) {
    const BoardPosition position{EArea::Tableau, 1, 0};
    EXPECT_TRUE(position == (BoardPosition{EArea::Tableau, 1, 0}));
    EXPECT_TRUE(position != (BoardPosition{EArea::Tableau, 1, 3}));
    EXPECT_TRUE(position != (BoardPosition{EArea::Tableau, 2, 0}));
    EXPECT_TRUE(position != (BoardPosition{EArea::Fundamental, 1, 0}));

    // The first and last entries are equal, so two remain; this needs equal positions to have
    // equal hashes.
    const std::unordered_set<BoardPosition> set = {position, {EArea::Tableau, 1, 3}, {EArea::Tableau, 1, 0}};
    EXPECT_EQ(set.size(), 2u);
}

TEST(BoardPositionTest, ToStringNamesTheArea) {
    struct Row {
        BoardPosition position;
        const char* text;
    };
    // An area without a name is written as its number, and negative values are kept as they are.
    const Row rows[] = {
        {{EArea::Tableau, 3, 2}, "(Tableau, 3, 2)"},
        {{EArea::Stock, 0, 0}, "(Stock, 0, 0)"},
        {{EArea::Fundamental, 3, 0}, "(Fundamental, 3, 0)"},
        {{static_cast<EArea>(7), -1, 0}, "(7, -1, 0)"},
    };
    for (const auto& row : rows) EXPECT_EQ(row.position.ToString(), row.text);
}

}  // namespace
