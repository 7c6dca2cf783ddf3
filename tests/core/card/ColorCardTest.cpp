/*
 * Checks that a colour card keeps only colour and rank: equality and hash drop the suit, and the
 * text shows both suit symbols of the colour.
 */
#include "core/card/ColorCard.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "core/card/PokerCard.h"

namespace {

TEST(ColorCardTest, EqualityAndHashIgnoreTheSuit) {
    std::unordered_set<ColorCard> colorCards;
    // Two codes lead to each colour and rank, such as 0 and 2 for the black ace, so 52 inserts
    // leave 26 entries.
    for (int code = 0; code < 52; ++code) colorCards.insert(PokerCard::Deserialize(code).ColorCard());
    EXPECT_EQ(colorCards.size(), 26u);

    const ColorCard redTen{EColor::Red, ERank::N10};
    EXPECT_TRUE(redTen.Equals(PokerCard{false, ESuit::Diamond, ERank::N10}.ColorCard()));
    EXPECT_FALSE(redTen.Equals({EColor::Black, ERank::N10}));
    EXPECT_FALSE(redTen.Equals({EColor::Red, ERank::N9}));
}

TEST(ColorCardTest, ToStringShowsColourSymbolsAndRankText) {
    struct Row {
        ColorCard card;
        const char* text;
    };
    // The casts make values outside the enums: an unknown colour prints no symbol and an unknown
    // rank prints X.
    const Row rows[] = {
        {{EColor::Red, ERank::N10}, "[\u2665\uFE0F|\u2666\uFE0F10]"},
        {{EColor::Black, ERank::Ace}, "[\u2663\uFE0F|\u2660\uFE0FA]"},
        {{static_cast<EColor>(2), ERank::King}, "[K]"},
        {{EColor::Red, static_cast<ERank>(0)}, "[\u2665\uFE0F|\u2666\uFE0FX]"},
    };
    for (const auto& row : rows) EXPECT_EQ(row.card.ToString(), row.text);
}

}  // namespace
