/*
 * Grades simulated play of two kinds of deal in both draw modes. The winnable fixture shows that a
 * seed fixes the result and that play is neither hopeless nor perfect; a deal built to be dead
 * must give exactly zero.
 */
#include <gtest/gtest.h>

#include "FixtureDeals.h"
#include "seeds/DealMaker.h"
#include "solver/HumanPlay.h"

namespace {

using solver::HumanPlay;

TEST(HumanPlayTest, TheSameSeedGivesTheSameRateAndOtherSeedsOtherPlayers) {
    for (const EDrawMode mode : {EDrawMode::Draw1, EDrawMode::Draw3}) {
        const auto first = HumanPlay::Grade(kWinnable, mode, 40, 7);
        const auto again = HumanPlay::Grade(kWinnable, mode, 40, 7);
        EXPECT_EQ(first.WinRate, again.WinRate);
        EXPECT_EQ(first.Progress, again.Progress);
        EXPECT_GT(first.WinRate, 0.0) << "some players win a deal the solver wins";
        EXPECT_LT(first.Progress, 52.0) << "the players are not all perfect";
        const auto other = HumanPlay::Grade(kWinnable, mode, 40, 8);
        // Progress is compared because two seeds may well reach the same win rate.
        EXPECT_NE(first.Progress, other.Progress);
    }
}

TEST(HumanPlayTest, NobodyWinsOrPlaysACardOnADeadDeal) {
    seedgen::SeedRandom random(2);
    const auto deal = seedgen::DealMaker::Dead(random);
    for (const EDrawMode mode : {EDrawMode::Draw1, EDrawMode::Draw3}) {
        const auto rate = HumanPlay::Grade(deal, mode, 20, 1);
        EXPECT_EQ(rate.WinRate, 0.0);
        EXPECT_EQ(rate.Progress, 0.0);
    }
}

}  // namespace
