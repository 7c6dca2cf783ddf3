/*
 * Checks the stock and waste cycle: which card a draw takes, when the stock counts as drawn
 * through, how a recycle and the undo calls restore the order, and whether stock and waste still
 * offer a move. With enough cards left, a draw of one may jump to a card the columns can use
 * instead of taking the top one. Both piles have their top at the back, so the expected orders
 * below read from bottom to top.
 */
#include <gtest/gtest.h>

#include "rules/Solitaire.h"
#include "support/BoardText.h"

namespace {

using BoardText::Card;
using BoardText::Cards;

struct Drawn {
    std::vector<PokerCard> cards;
    bool isFilp = false;
};

// Starts with an empty result for each draw; isFilp turns true when the draw put the waste back
// into the stock, in which case no card is dealt.
Drawn DrawOnce(Solitaire& solitaire, EDrawMode mode) {
    Drawn drawn;
    solitaire.Draw(mode, drawn.cards, drawn.isFilp);
    return drawn;
}

Solitaire Board(std::string_view text) {
    Solitaire solitaire;
    solitaire.Load(BoardText::Record(text));
    return solitaire;
}

// A black 5 face up and a black 7 as a column's last card make a red 6 wanted.
constexpr const char* WantsRedSix = "T0: 5S\nT1: 7C\n";

TEST(JumpDraw, TableOfWhatADrawOneTakes) {
    struct Row {
        const char* name;
        std::string board;
        const char* drawn;
    };
    // The jump needs at least 8 cards in stock and waste together: 6 + 1 gives the plain top card,
    // 6 + 2 gives 6H. A card is wanted when it fits on a column's last card and can itself take a
    // face-up card, as a red 6 does between 7C and 5S. An empty column plays the part of the
    // missing higher card for a King. Wanted cards are sought in the stock alone, so in the last
    // row 6H and 6D in the waste change nothing.
    const Row rows[] = {
        {"7 cards in stock and waste: the top card", std::string(WantsRedSix) + "S: 6H KC 2S 3S 4S 9D\nW: 10C", "9D"},
        {"8 cards: the wanted red 6", std::string(WantsRedSix) + "S: 6H KC 2S 3S 4S 9D\nW: 10C JD", "6H"},
        {"the wanted card nearest the top", std::string(WantsRedSix) + "S: 6H KC 6D 3S 4S 9D 10H\nW: 10C", "6D"},
        {"the higher wanted rank first", std::string(WantsRedSix) + "T2: 10D\nT3: QD\nS: 6H JS 2S 3S 4S 9D 10H\nW: 10C",
         "JS"},
        {"a Queen with an empty column wants a King of the other colour", "T0: QH\nS: KH KS 2S 3S 4S 9D 10H\nW: 10C",
         "KS"},
        {"no empty column: the Queen wants nothing",
         "T0: QH\nT1: 9C\nT2: 8C\nT3: 7C\nT4: 6C\nT5: 5C\nT6: 4C\n"
         "S: KH KS 2S 3S 4S 9D 10H\nW: 10C",
         "10H"},
        {"wanted cards elsewhere: the top card", std::string(WantsRedSix) + "F0: AH\nS: 5H KC 2S 3S 4S 9D\nW: 6H 6D",
         "9D"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Solitaire solitaire = Board(row.board);
        const Drawn drawn = DrawOnce(solitaire, EDrawMode::Draw1);
        EXPECT_EQ(drawn.cards, Cards(row.drawn));
        EXPECT_FALSE(drawn.isFilp);
        // Calling back() on an empty waste would be undefined, so the test stops here first.
        ASSERT_FALSE(solitaire.GetWastes().empty());
        EXPECT_EQ(solitaire.GetWastes().back(), Card(row.drawn));
    }
}

TEST(JumpDraw, OneCardMovesAndTheRestKeepTheirOrder) {
    Solitaire solitaire = Board(std::string(WantsRedSix) + "S: 6H KC 2S 3S 4S 9D\nW: 10C JD");
    DrawOnce(solitaire, EDrawMode::Draw1);
    EXPECT_EQ(solitaire.StockArea().GetStocks(), Cards("KC 2S 3S 4S 9D"));
    EXPECT_FALSE(solitaire.StockArea().GetIsStockFlipAll());
}

TEST(JumpDraw, DrawThreeNeverJumps) {
    Solitaire solitaire = Board(std::string(WantsRedSix) + "S: 6H KC 2S 3S 4S 9D\nW: 10C JD");
    // A jump would take 6H on this board; instead the cards come off the top one by one.
    EXPECT_EQ(DrawOnce(solitaire, EDrawMode::Draw3).cards, Cards("9D 4S 3S"));
    EXPECT_EQ(solitaire.GetWastes().back(), Card("3S")) << "the third card drawn is on top";
}

TEST(StockDraw, DrawingTheLastCardMarksTheStockDrawnThrough) {
    Solitaire normal = Board("S: 2C 5D\nW: 9H");
    DrawOnce(normal, EDrawMode::Draw1);
    EXPECT_FALSE(normal.StockArea().GetIsStockFlipAll());
    EXPECT_TRUE(normal.StockHasMove()) << "always true before the stock was drawn through";
    DrawOnce(normal, EDrawMode::Draw1);
    EXPECT_TRUE(normal.StockArea().GetIsStockFlipAll());

    Solitaire jump = Board("S: 2C\nW: 3C 4C 5C 6C 7C 8C 9C");
    DrawOnce(jump, EDrawMode::Draw1);
    EXPECT_TRUE(jump.StockArea().GetIsStockFlipAll()) << "a jump draw with one card left";

    Solitaire three = Board("S: 2C 5D\nW: 9H");
    const Drawn drawn = DrawOnce(three, EDrawMode::Draw3);
    EXPECT_EQ(drawn.cards, Cards("5D 2C")) << "only what the stock holds";
    EXPECT_TRUE(three.StockArea().GetIsStockFlipAll());
    // Undo needs the number of cards really drawn, here 2. A 3 would push 9H from the waste into
    // the stock too.
    three.UndoDraw(static_cast<int>(drawn.cards.size()));
    EXPECT_EQ(three.StockArea().GetStocks(), Cards("2C 5D"));
    EXPECT_TRUE(three.StockArea().GetIsStockFlipAll()) << "undo does not take the flag back";
}

TEST(StockDraw, RecycleAndItsUndoRestoreTheOrder) {
    Solitaire solitaire = Board("W: AC 2C 3C 4C 5C 6C 7C 8C 9C 10C");
    // With the stock empty this call just recycles, even though 10 cards would be enough for a
    // jump.
    const Drawn recycle = DrawOnce(solitaire, EDrawMode::Draw1);
    EXPECT_TRUE(recycle.isFilp);
    EXPECT_TRUE(recycle.cards.empty());
    EXPECT_TRUE(solitaire.GetWastes().empty());
    EXPECT_EQ(solitaire.StockArea().GetStocks().back(), Card("AC")) << "the first card drawn comes next";

    solitaire.UndoDrawFlip();
    EXPECT_EQ(solitaire.GetWastes(), Cards("AC 2C 3C 4C 5C 6C 7C 8C 9C 10C"));
    EXPECT_TRUE(solitaire.StockArea().GetStocks().empty());
    solitaire.UndoDrawFlip();
    EXPECT_EQ(solitaire.GetWastes().size(), 10u) << "nothing to undo with a full waste";

    Solitaire empty;
    EXPECT_TRUE(DrawOnce(empty, EDrawMode::Draw1).cards.empty());
    EXPECT_TRUE(empty.IsStockEmpty());
}

TEST(StockDraw, UndoOfADrawOfThreePutsTheFirstDrawnOnTop) {
    Solitaire solitaire = Board("S: 2C 5D 8H JS\nW: 9H");
    DrawOnce(solitaire, EDrawMode::Draw3);
    // The waste is 9H JS 8H 5D by now; taking cards back from its top returns 5D, 8H and then JS,
    // which puts JS on top again.
    solitaire.UndoDraw(3);
    EXPECT_EQ(solitaire.StockArea().GetStocks(), Cards("2C 5D 8H JS"));
    EXPECT_EQ(solitaire.GetWastes(), Cards("9H"));
    solitaire.UndoDraw(5);
    EXPECT_EQ(solitaire.GetWastes().size(), 0u) << "at most what the waste holds";
}

TEST(StockHasMove, AfterTheStockWasDrawnThroughOnlyUsefulCardsCount) {
    struct Row {
        const char* name;
        const char* board;
        bool hasMove;
    };
    // Cards are tested against the columns and foundations: 8D fits on 9S, and AC under 6S fits an
    // empty pile. The waste top is left out here, as it is already a source in the normal move
    // list.
    const Row rows[] = {
        {"nothing fits", "flipped\nT0: 9S\nS: 4D 2C\nW: JC 6S", false},
        {"a stock card fits a column", "flipped\nT0: 9S\nS: 8D 2C\nW: JC 6S", true},
        {"a waste card under the top fits a foundation", "flipped\nT0: 9S\nS: 4D 2C\nW: AC 6S", true},
        {"the waste top itself does not count", "flipped\nT0: 9S\nS: 4D 2C\nW: 6S AC", false},
        {"not yet drawn through", "T0: 9S\nS: 4D 2C\nW: JC 6S", true},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Board(row.board).StockHasMove(), row.hasMove) << row.name;
    }
}

}  // namespace
