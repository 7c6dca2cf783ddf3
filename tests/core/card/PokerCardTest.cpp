/*
 * Pins the mapping between the codes 0 to 51 and cards, and what equality, hash, colour and text
 * make of a card. Codes run through the four suits of a rank before the next rank begins, so rank
 * is code / 4 + 1 and the remainder picks spade, diamond, club or heart. The empty card shares its
 * code and its equality with the ace of spades, so only the Empty flag tells the two apart.
 */
#include "core/card/PokerCard.h"

#include <gtest/gtest.h>

#include <climits>
#include <unordered_set>

namespace {

TEST(PokerCardTest, EveryCodeRoundTripsToADistinctRealCard) {
    // Two codes that gave equal cards would fall together here, so a size of 52 proves that the
    // codes are distinct.
    std::unordered_set<PokerCard> seen;
    for (int code = 0; code < 52; ++code) {
        const PokerCard card = PokerCard::Deserialize(code);
        EXPECT_FALSE(card.Empty) << code;
        EXPECT_EQ(card.Serialize(), code);
        EXPECT_TRUE(PokerCard::Deserialize(card.Serialize()).Equals(card)) << code;
        seen.insert(card);
    }
    EXPECT_EQ(seen.size(), 52u);
}

TEST(PokerCardTest, CodesFollowRankThenSuit) {
    struct Row {
        int code;
        ESuit suit;
        ERank rank;
    };
    // Code 4 is the first past the aces and so starts the twos; 51 = 12 * 4 + 3 is the thirteenth
    // rank, King, with the last suit, heart.
    const Row rows[] = {{0, ESuit::Spade, ERank::Ace}, {1, ESuit::Diamond, ERank::Ace},
                        {2, ESuit::Club, ERank::Ace},  {3, ESuit::Heart, ERank::Ace},
                        {4, ESuit::Spade, ERank::N2},  {51, ESuit::Heart, ERank::King}};
    for (const auto& row : rows) {
        const PokerCard card = PokerCard::Deserialize(row.code);
        EXPECT_EQ(card.Suit, row.suit) << row.code;
        EXPECT_EQ(card.Rank, row.rank) << row.code;
    }
}

// Code 0 reads back as a real ace of spades, so emptiness does not survive a round trip through
// the code.
TEST(PokerCardTest, EmptyCardIsAnEmptyBlackAceOfSpadesWithCodeZero) {
    EXPECT_TRUE(PokerCard::EmptyCard.Empty);
    EXPECT_EQ(PokerCard::EmptyCard.Suit, ESuit::Spade);
    EXPECT_EQ(PokerCard::EmptyCard.Rank, ERank::Ace);
    EXPECT_EQ(PokerCard::EmptyCard.Color(), EColor::Black);
    EXPECT_EQ(PokerCard::EmptyCard.Serialize(), 0);
}

TEST(PokerCardTest, TryDeserializeRefusesCodesOutsideTheDeck) {
    // -1 and 52 lie just outside the valid range, and 0 and 51 below are its two ends, so an
    // off-by-one in either bound shows up.
    for (int code : {-1, 52, INT_MIN, INT_MAX}) EXPECT_FALSE(PokerCard::TryDeserialize(code).has_value()) << code;
    for (int code : {0, 51}) {
        const auto card = PokerCard::TryDeserialize(code);
        ASSERT_TRUE(card.has_value()) << code;
        EXPECT_FALSE(card->Empty);
        EXPECT_EQ(card->Serialize(), code);
    }
}

TEST(PokerCardTest, DeserializeDoesNotCheckItsRange) {
    // 52 / 4 + 1 = 14 is one past King, and remainder 0 gives spade. A code that may be out of
    // range has to go through TryDeserialize.
    const PokerCard card = PokerCard::Deserialize(52);
    EXPECT_EQ(card.Suit, ESuit::Spade);
    EXPECT_EQ(static_cast<int>(card.Rank), 14);
}

// A set needs equal cards to have equal hashes, so both must ignore Empty. Code that keeps cards
// in a set cannot tell an empty card from the ace of spades there, whichever of them was inserted.
TEST(PokerCardTest, EqualityIgnoresEmptySoSetsTreatEmptyCardAsAceOfSpades) {
    const PokerCard aceOfSpades{false, ESuit::Spade, ERank::Ace};
    EXPECT_TRUE(aceOfSpades.Equals(PokerCard::EmptyCard));
    EXPECT_EQ(std::hash<PokerCard>()(aceOfSpades), std::hash<PokerCard>()(PokerCard::EmptyCard));

    const std::unordered_set<PokerCard> holdsAce = {aceOfSpades};
    EXPECT_TRUE(holdsAce.contains(PokerCard::EmptyCard));
    const std::unordered_set<PokerCard> holdsEmpty = {PokerCard::EmptyCard};
    EXPECT_TRUE(holdsEmpty.contains(aceOfSpades));

    EXPECT_FALSE(aceOfSpades.Equals({false, ESuit::Club, ERank::Ace}));
    EXPECT_FALSE(aceOfSpades.Equals({false, ESuit::Spade, ERank::N2}));
}

TEST(PokerCardTest, ColorAndColorCardFollowTheSuit) {
    struct Row {
        ESuit suit;
        EColor color;
    };
    const Row rows[] = {{ESuit::Spade, EColor::Black},
                        {ESuit::Diamond, EColor::Red},
                        {ESuit::Club, EColor::Black},
                        {ESuit::Heart, EColor::Red}};
    for (const auto& row : rows) {
        const PokerCard card{false, row.suit, ERank::N7};
        EXPECT_EQ(card.Color(), row.color);
        EXPECT_TRUE(card.ColorCard().Equals({row.color, ERank::N7}));
    }
}

TEST(PokerCardTest, ToStringShowsSuitSymbolAndRankText) {
    struct Row {
        PokerCard card;
        const char* text;
    };
    // Ranks 0 and 14 lie on either side of the valid range and print X, while suits 0 and 5 print
    // no symbol and leave the rank alone.
    const Row rows[] = {
        {{false, ESuit::Heart, ERank::Queen}, "[\u2665\uFE0FQ]"},
        {{false, ESuit::Spade, ERank::Ace}, "[\u2660\uFE0FA]"},
        {{false, ESuit::Diamond, ERank::N10}, "[\u2666\uFE0F10]"},
        {{false, ESuit::Club, ERank::Jack}, "[\u2663\uFE0FJ]"},
        {{false, ESuit::Club, ERank::King}, "[\u2663\uFE0FK]"},
        {{false, ESuit::Heart, ERank::N2}, "[\u2665\uFE0F2]"},
        {{false, ESuit::Heart, static_cast<ERank>(0)}, "[\u2665\uFE0FX]"},
        {{false, ESuit::Heart, static_cast<ERank>(14)}, "[\u2665\uFE0FX]"},
        {{false, static_cast<ESuit>(0), ERank::N5}, "[5]"},
        {{false, static_cast<ESuit>(5), ERank::N5}, "[5]"},
    };
    for (const auto& row : rows) EXPECT_EQ(row.card.ToString(), row.text);
    EXPECT_EQ(std::string("[\u2665\uFE0FQ]"), "[♥️Q]");  // the escapes are the symbols with U+FE0F
}

}  // namespace
