/*
 * Pins how a move between two board positions is compared and printed. A move is a self move when
 * area and index agree, even if the third value differs, as in (Tableau, 2, 0) to (Tableau, 2, 5).
 */
#include "core/card/Move.h"

#include <gtest/gtest.h>

namespace {

TEST(MoveTest, SelfMoveComparesAreaAndIndexButNotSort) {
    struct Row {
        BoardPosition from;
        BoardPosition to;
        bool self;
    };
    const Row rows[] = {
        {{EArea::Tableau, 2, 0}, {EArea::Tableau, 2, 5}, true},
        {{EArea::Tableau, 1, 0}, {EArea::Tableau, 1, 3}, true},
        {{EArea::Tableau, 2, 0}, {EArea::Fundamental, 2, 0}, false},
        {{EArea::Tableau, 2, 0}, {EArea::Tableau, 3, 0}, false},
    };
    for (const auto& row : rows) {
        const Move move(row.from, row.to);
        EXPECT_EQ(move.From, row.from);
        EXPECT_EQ(move.To, row.to);
        EXPECT_EQ(move.SelfMove(), row.self) << move.ToString();
    }
}

TEST(MoveTest, ToStringMarksSelfMovesAsStay) {
    EXPECT_EQ(Move({EArea::Stock, 0, 0}, {EArea::Tableau, 4, 2}).ToString(), "(Stock, 0, 0) => (Tableau, 4, 2)");
    // A self move prints its start only, so the differing 3 of the destination does not show.
    EXPECT_EQ(Move({EArea::Tableau, 1, 0}, {EArea::Tableau, 1, 3}).ToString(), "(Tableau, 1, 0) <STAY>");
}

}  // namespace
