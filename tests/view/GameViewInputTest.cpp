#include <cmath>
#include <string>

#include "TableFixture.h"
#include "view/card/CardHelper.h"

namespace {

using BoardText::Card;
using State = CardView::ECardState;

class GameViewInputTest : public TableFixture {
protected:
    // The foundation pile holding the card, or -1.
    int FoundationHolding(PokerCard card) {
        for (int i = 0; i < FoundationView::Count; ++i) {
            const auto& pile = FoundationPile(i);
            if (!pile.empty() && CardOf(pile.back()) == card) return i;
        }
        return -1;
    }
    // The column whose slot stands nearest below the foundation slot.
    int ColumnUnder(int foundation) {
        const float x = TopLeft(*Foundations().GetCardBlockViews()[foundation]).x;
        int best = 0;
        for (int c = 1; c < TableauView::ColumnCount; ++c) {
            const auto& slots = Tableau().GetCardBlockViews();
            if (std::fabs(TopLeft(*slots[c]).x - x) < std::fabs(TopLeft(*slots[best]).x - x)) best = c;
        }
        return best;
    }
};

// A tap on a card in the middle of a column takes the run from that card to its first legal target.
TEST_F(GameViewInputTest, TapOnCardInColumnMovesItsRunToTheFirstLegalTarget) {
    StartHand("T0: 9C\nT1: 5D | 8H 7C\nT3: KS");
    TapAt(VisiblePoint(*FaceUp(1)[0]));
    Settle();

    ASSERT_EQ(FaceUp(0).size(), 3u);
    EXPECT_EQ(CardOf(FaceUp(0)[1]), Card("8H"));
    EXPECT_EQ(CardOf(FaceUp(0)[2]), Card("7C"));
    // The column left behind turned its last card up.
    ASSERT_EQ(FaceUp(1).size(), 1u);
    EXPECT_EQ(CardOf(FaceUp(1)[0]), Card("5D"));
    EXPECT_TRUE(FaceDown(1).empty());
    EXPECT_EQ(HandData().ClickCount, 1);
    // On screen the run lies on the Nine, one spacing further down each.
    for (int k = 0; k < 3; ++k) {
        ExpectNear(CardHelper::GetGlobalPos(*FaceUp(0)[k]), Tableau().GetCardGlobalPos(0, k),
                   "column 0 card " + std::to_string(k));
        EXPECT_EQ(FaceUp(0)[k]->Parent(), &Tableau());
    }
    EXPECT_EQ(CardsOnAniLayer(), 0);
}

// A touch that moves less than 10 px is a tap; from 10 px on it is a drag.
TEST_F(GameViewInputTest, TouchBecomesDragAtTenPixels) {
    struct Case {
        float distance;
        bool tap;
    };
    for (const Case c : {Case{9, true}, Case{10, false}}) {
        SCOPED_TRACE(c.distance);
        StartHand("T3: AS\nT0: KD");
        const auto ace = TopOf(3);
        const platform::Vec2 start = CardHelper::GetGlobalPos(*ace);
        DragBy(*ace, {0, c.distance}, 1);
        Settle();

        if (c.tap) {
            EXPECT_GE(FoundationHolding(Card("AS")), 0);
            EXPECT_TRUE(FaceUp(3).empty());
            EXPECT_EQ(HandData().ClickCount, 1);
            EXPECT_EQ(HandData().DragCount, 0);
        } else {
            // Dropped on no pile: back where it was.
            ASSERT_EQ(FaceUp(3).size(), 1u);
            ExpectNear(CardHelper::GetGlobalPos(*ace), start, "the ace after its drag");
            EXPECT_EQ(FoundationHolding(Card("AS")), -1);
            EXPECT_EQ(HandData().ClickCount, 0);
            EXPECT_EQ(HandData().DragCount, 1);
        }
        EXPECT_EQ(ace->CardState, State::Idle);
    }
}

// Only a King may be dropped on an empty column's slot; anything else flies back.
TEST_F(GameViewInputTest, OnlyAKingDropsOntoAnEmptyColumn) {
    for (const char* card : {"KS", "QH"}) {
        SCOPED_TRACE(card);
        StartHand(std::string("T0: 5D | ") + card + "\nT4: 2C");
        const auto dragged = TopOf(0);
        const auto& slot = *Tableau().GetCardBlockViews()[1];
        DragCardTo(*dragged, TopLeft(slot));
        Settle();

        if (std::string(card) == "KS") {
            ASSERT_EQ(FaceUp(1).size(), 1u);
            EXPECT_EQ(CardOf(FaceUp(1)[0]), Card("KS"));
            ExpectNear(CardHelper::GetGlobalPos(*dragged), Tableau().GetCardGlobalPos(1, 0), "king on column 1");
            ASSERT_EQ(FaceUp(0).size(), 1u);
            EXPECT_EQ(CardOf(FaceUp(0)[0]), Card("5D"));
        } else {
            EXPECT_TRUE(FaceUp(1).empty());
            ASSERT_EQ(FaceUp(0).size(), 1u);
            EXPECT_EQ(CardOf(FaceUp(0)[0]), Card("QH"));
            ExpectNear(CardHelper::GetGlobalPos(*dragged), Tableau().GetCardGlobalPos(0, 0), "queen back on column 0");
        }
        EXPECT_EQ(HandData().DragCount, 1);
    }
}

// The view queues one fly-back and the refused self-move another; the player sees one flight.
TEST_F(GameViewInputTest, DropOnNoPileFliesBackInOneFlight) {
    StartHand("T2: 7C\nT4: 9D");
    const auto card = TopOf(2);
    const platform::Vec2 start = CardHelper::GetGlobalPos(*card);
    DragBy(*card, {0, 600});

    EXPECT_EQ(HandlesOf(EAniType::Move), 2);
    EXPECT_EQ(FlightsWithCards(), 1);
    EXPECT_EQ(card->Parent()->Parent(), AniCom().get());

    Settle();
    ASSERT_EQ(FaceUp(2).size(), 1u);
    EXPECT_EQ(FaceUp(2)[0], card);
    EXPECT_EQ(card->Parent(), &Tableau());
    ExpectNear(CardHelper::GetGlobalPos(*card), start, "the card after flying back");
    EXPECT_EQ(CardsOnAniLayer(), 0);
    EXPECT_EQ(HandData().DragCount, 1);
}

// While the deal flies a tap gives no input, and the card's state returns to Idle.
TEST_F(GameViewInputTest, TapDuringTheDealIsIgnored) {
    auto& saved = SaveManager::Instance().InGameSaveData;
    saved = BoardText::Record(
        "T0: AS\nT1: 2D | 3C\nT2: 4D 5D | 6C\nT3: 7D 8D 9D | 10C\nT4: JD QD KD 2H | JC\n"
        "T5: 3H 4H 5H 6H 7H | QC\nT6: 8H 9H 10H JH QH KH | KC");
    saved.PlayState = EPlayState::NotStart;
    saved.SeedId = "penko_test";
    game().Start(LevelManager::Instance().GetStartParam());
    ASSERT_TRUE(view->IsPlayingNewGameAni());

    // The first column's card has landed long before the last column's.
    const auto ace = TopOf(0);
    const platform::Vec2 home = Tableau().GetCardGlobalPos(0, 0);
    for (int i = 0; i < 30; ++i) {
        const auto at = CardHelper::GetGlobalPos(*ace);
        if (std::fabs(at.x - home.x) < 0.5f && std::fabs(at.y - home.y) < 0.5f) break;
        Step();
    }
    ASSERT_TRUE(view->IsPlayingNewGameAni());
    TapOn(*ace);
    EXPECT_EQ(ace->CardState, State::Clicked);

    // The poll that sees the tap comes while the deal still runs.
    while (State() != EGameState::Idle) Step();
    Step();
    ASSERT_TRUE(view->IsPlayingNewGameAni()) << "the deal ended before the first poll";
    EXPECT_EQ(ace->CardState, State::Idle);

    Settle();
    EXPECT_FALSE(view->IsPlayingNewGameAni());
    ASSERT_EQ(FaceUp(0).size(), 1u);
    EXPECT_EQ(FaceUp(0)[0], ace);
    EXPECT_EQ(FoundationHolding(Card("AS")), -1);
    EXPECT_EQ(HandData().ClickCount, 0);
}

// A drop that covers a foundation slot and a column targets the foundation, although both accept it.
TEST_F(GameViewInputTest, DropOverFoundationAndColumnTargetsTheFoundation) {
    const int column = ColumnUnder(0);
    const int source = (column + 3) % TableauView::ColumnCount;
    StartHand("F0: AH 2H 3H 4H\nT" + std::to_string(column) + ": 6S\nT" + std::to_string(source) + ": 5H");

    const platform::Vec2 slot = TopLeft(*Foundations().GetCardBlockViews()[0]);
    const platform::Vec2 top = TopLeft(*TopOf(column));
    ASSERT_LT(top.y - slot.y, 2 * CardHeight) << "no drop can cover both";
    ASSERT_LT(std::fabs(top.x - slot.x), CardWidth);
    const auto five = TopOf(source);
    DragCardTo(*five, {(slot.x + top.x) / 2, (slot.y + top.y) / 2});
    Settle();

    EXPECT_EQ(FoundationHolding(Card("5H")), 0);
    EXPECT_EQ(FaceUp(column).size(), 1u);
    EXPECT_TRUE(FaceUp(source).empty());
}

// Between two columns that both accept the card, the one whose newest card's corner is nearer wins.
TEST_F(GameViewInputTest, NearestCornerWinsBetweenTwoColumns) {
    struct Case {
        float share;  // how far from column 1 towards column 2 the card is dropped
        int target;
    };
    for (const Case c : {Case{0.3f, 1}, Case{0.7f, 2}}) {
        SCOPED_TRACE(c.target);
        StartHand("T1: 6S\nT2: 6C\nT5: 5H");
        const platform::Vec2 left = TopLeft(*TopOf(1));
        const platform::Vec2 right = TopLeft(*TopOf(2));
        ASSERT_LT(right.x - left.x, CardWidth / 0.7f) << "a drop cannot cover both columns";
        const float y = left.y + CardHeight - 31;
        const auto& foundation = *Foundations().GetCardBlockViews()[1];
        ASSERT_LE(TopLeft(foundation).y + foundation.Height(), y) << "the drop would cover a foundation";
        const auto five = TopOf(5);
        DragCardTo(*five, {left.x + (right.x - left.x) * c.share, y});
        Settle();

        ASSERT_EQ(FaceUp(c.target).size(), 2u);
        EXPECT_EQ(CardOf(FaceUp(c.target)[1]), Card("5H"));
        EXPECT_EQ(FaceUp(3 - c.target).size(), 1u);
    }
}

// A run dropped low on a column goes there at the overlap a single card needs: its own lower cards,
// travelling with it, are no targets.
TEST_F(GameViewInputTest, ARunDropsWhereASingleCardDrops) {
    struct Case {
        const char* run;
        int length;
    };
    for (const Case c : {Case{"6C", 1}, Case{"6C 5H", 2}, Case{"6C 5H 4S 3H", 4}}) {
        SCOPED_TRACE(c.run);
        StartHand(std::string("T2: 9S | 7D\nT6: KH | ") + c.run);
        const platform::Vec2 seven = TopLeft(*TopOf(2));
        // The dragged card's top 15 px above the Seven's bottom.
        DragCardTo(*FaceUp(6)[0], {seven.x, seven.y + CardHeight - 15});
        Settle();

        ASSERT_EQ(FaceUp(2).size(), 1u + c.length);
        EXPECT_EQ(CardOf(FaceUp(2)[1]), Card("6C"));
        EXPECT_EQ(FaceUp(6).size(), 1u) << "the King turned up";
        EXPECT_EQ(HandData().DragCount, 1);
    }
}

// A drag that a flight into its column holds back hands its run back to the column, even when the finger
// lets go before the flight lands.
TEST_F(GameViewInputTest, DragHeldBackByAFlightReturnsItsRunToTheColumn) {
    StartHand("T0: 8D\nT1: QS 7S\nT4: 2C");
    TapOn(*TopOf(1));
    Settle();
    ASSERT_EQ(FaceUp(0).size(), 2u);

    const auto queen = TopOf(1);
    const platform::Vec2 from = VisiblePoint(*queen);
    Press(from.x, from.y);
    Step();
    Drag(from.x + 100, from.y + 200);
    Step();
    Drag(from.x + 150, from.y + 300);
    Step();
    ASSERT_EQ(queen->Parent()->Parent(), AniCom().get()) << "the queen follows the finger";
    // The seven flies back onto the queen's column while the finger still holds her.
    game().Undo();
    Step();
    Release(from.x + 150, from.y + 300);
    Step();
    Settle();

    ASSERT_EQ(FaceUp(1).size(), 2u);
    EXPECT_EQ(FaceUp(1)[0], queen);
    EXPECT_EQ(queen->Parent(), &Tableau());
    ExpectNear(CardHelper::GetGlobalPos(*queen), Tableau().GetCardGlobalPos(1, 0), "the queen");
    EXPECT_EQ(CardsOnAniLayer(), 0);
    EXPECT_EQ(queen->CardState, State::Idle);
}

// A tap on the stock card draws.
TEST_F(GameViewInputTest, TapOnStockCardDraws) {
    StartHand("S: 2C 3C\nT0: KD");
    const auto stockCard = Stock().GetStockCard();
    ASSERT_NE(stockCard, nullptr);
    TapOn(*stockCard);
    Settle();

    ASSERT_EQ(Stock().GetWastesCardList().size(), 1u);
    EXPECT_EQ(CardOf(Stock().GetWastesCardList().back()), Card("3C"));
    EXPECT_EQ(Stock().StockCount(), 1);
}

// A tap on the empty-stock button made while nothing polls stays pending and then recycles the waste.
TEST_F(GameViewInputTest, PendingEmptyStockTapGivesDraw) {
    StartHand("W: 2C 3C 4C\nT0: KD");
    ASSERT_EQ(Stock().GetStockCard(), nullptr);
    game().PauseGame();
    TapOn(*Stock().GetEmptyPoker());
    Step(5);
    EXPECT_EQ(Stock().GetWastesCardList().size(), 3u);

    game().ResumeGame();
    Step(2);
    EXPECT_TRUE(Stock().GetWastesCardList().empty());
    EXPECT_EQ(Stock().StockCount(), 3);
    Settle();
    EXPECT_NE(Stock().GetStockCard(), nullptr);
    EXPECT_EQ(CardsOnAniLayer(), 0);
}

}  // namespace
