/*
 * Checks how a rank's text becomes a number and what a card derives from its constructor
 * arguments. Each rank case passes through two steps: DecodingValue turns the text into one
 * standard spelling and DecodingNumber reads that spelling, so "T" becomes "10" and then 10. The
 * card tests build a PokerInfo directly and read its suit, code, validity and area.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/deal/PokerConst.h"
#include "game/deal/PokerInfo.h"

namespace {

struct RankCase {
    const char* text;
    const char* value;  // DecodingValue
    int number;         // DecodingNumber of that
};

class RankNormaliser : public ::testing::TestWithParam<RankCase> {};

TEST_P(RankNormaliser, NormalisesTheTextThenReadsItsNumber) {
    const RankCase& c = GetParam();
    EXPECT_EQ(PokerConst::DecodingValue(c.text), c.value);
    EXPECT_EQ(PokerConst::DecodingNumber(PokerConst::DecodingValue(c.text)), c.number);
}

// Lower-case j, q and k are accepted, but a and t are not. Text that isn't recognised comes back
// unchanged and reads as 0, while "14" also comes back unchanged yet reads as 14, so a number
// above 0 doesn't prove a valid rank.
INSTANTIATE_TEST_SUITE_P(Texts, RankNormaliser,
                         ::testing::Values(RankCase{"1", "A", 1}, RankCase{"A", "A", 1}, RankCase{"2", "2", 2},
                                           RankCase{"9", "9", 9}, RankCase{"0", "10", 10}, RankCase{"T", "10", 10},
                                           RankCase{"10", "10", 10}, RankCase{"j", "J", 11}, RankCase{"J", "J", 11},
                                           RankCase{"11", "J", 11}, RankCase{"q", "Q", 12}, RankCase{"Q", "Q", 12},
                                           RankCase{"12", "Q", 12}, RankCase{"k", "K", 13}, RankCase{"K", "K", 13},
                                           RankCase{"13", "K", 13}, RankCase{"x", "x", 0}, RankCase{"a", "a", 0},
                                           RankCase{"t", "t", 0}, RankCase{"", "", 0}, RankCase{"5x", "5x", 0},
                                           RankCase{"14", "14", 14}));

TEST(PokerInfo, ReadsNoSuitAsClubAndComputesTheCardCode) {
    const PokerInfo card(PokerType::None, 12, {3, 1}, true);
    EXPECT_EQ(card.Type, PokerType::Club);
    // (12 - 1) * 4 gives 44 and Club adds 2, so the code is 46.
    EXPECT_EQ(card.GetCode(), 11 * 4 + 2);
    EXPECT_TRUE(card.IsValid());
    EXPECT_FALSE(PokerInfo(PokerType::Heart, 0, {}, false).IsValid());
    EXPECT_FALSE(PokerInfo(PokerType::Heart, 14, {}, false).IsValid());
}

TEST(PokerInfo, TellsItsAreaByColumn) {
    EXPECT_EQ(PokerInfo(PokerType::Spade, 1, {6, 0}, false).gameArea(), GameArea::Play);
    EXPECT_EQ(PokerInfo(PokerType::Spade, 1, {7, 3}, false).gameArea(), GameArea::Deal);
    EXPECT_EQ(PokerInfo(PokerType::Spade, 1, {8, 0}, false).gameArea(), GameArea::Receive);
}

}  // namespace
