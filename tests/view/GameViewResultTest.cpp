#include <cmath>
#include <string>

#include "TableFixture.h"
#include "rules/GameOverRet.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GButton.h"
#include "view/card/CardHelper.h"
#include "view/card/SceneObjectPool.h"

namespace {

using BoardText::Card;

class GameViewResultTest : public TableFixture {
protected:
    static std::string Page(const platform::GComponent& component, const char* controller) {
        const auto* c = component.GetController(controller);
        return c ? c->SelectedPage() : "(no controller)";
    }
    // The first card view on the animation layer, inside a flight node or not.
    std::shared_ptr<platform::GObject> GhostCard() const {
        for (const auto& child : AniCom()->Children()) {
            if (std::dynamic_pointer_cast<CardView>(child)) return child;
            if (const auto node = std::dynamic_pointer_cast<AniNode>(child); node && node->NumChildren() > 0) {
                return node->GetChildAt(0);
            }
        }
        return nullptr;
    }
    static void ExpectFar(platform::Vec2 a, platform::Vec2 b) {
        EXPECT_GT(std::fabs(a.x - b.x) + std::fabs(a.y - b.y), 1.0f) << "the ghost has not left";
    }
    std::string EmptyStockLight() { return Page(*Stock().GetEmptyPoker(), "IsShowLight"); }

    // Every view stands where the current layout puts its pile.
    void ExpectAllCardsOnTheirPiles() {
        for (int c = 0; c < TableauView::ColumnCount; ++c) {
            const auto slot = CardHelper::GetGlobalPos(*Tableau().GetCardBlockViews()[c]);
            const auto down = FaceDown(c);
            for (int k = 0; k < static_cast<int>(down.size()); ++k) {
                ExpectNear(CardHelper::GetGlobalPos(*down[k]), {slot.x, slot.y + 23.0f * static_cast<float>(k)},
                           "column " + std::to_string(c) + " face-down " + std::to_string(k));
            }
            // The spacing the column's cards call for on this layout.
            const auto up = FaceUp(c);
            const float spacing =
                Tableau().GetPaddingOffset(static_cast<int>(down.size()), static_cast<int>(up.size()));
            for (int k = 0; k < static_cast<int>(up.size()); ++k) {
                const float y = slot.y + spacing * static_cast<float>(k) + 23.0f * static_cast<float>(down.size());
                ExpectNear(CardHelper::GetGlobalPos(*up[k]), {slot.x, y},
                           "column " + std::to_string(c) + " face-up " + std::to_string(k));
            }
        }
        for (int i = 0; i < FoundationView::Count; ++i) {
            for (const auto& card : FoundationPile(i)) {
                ExpectNear(CardHelper::GetGlobalPos(*card), Foundations().GetCardGlobalPos(i),
                           "foundation " + std::to_string(i));
            }
        }
        const auto& waste = Stock().GetWastesCardList();
        for (int i = 0; i < static_cast<int>(waste.size()); ++i) {
            const int depth = static_cast<int>(waste.size()) - 1 - i;
            ExpectNear(CardHelper::GetGlobalPos(*waste[i]), Stock().GetWastesPos(depth),
                       "waste depth " + std::to_string(depth));
        }
        if (const auto stockCard = Stock().GetStockCard()) {
            ExpectNear(CardHelper::GetGlobalPos(*stockCard), CardHelper::GetGlobalPos(*Stock().GetEmptyPoker()),
                       "stock card");
        }
    }
};

// Undo of a move that turned a card up turns it down first, then flies the card back on top of it.
TEST_F(GameViewResultTest, UndoOfAFlippingMoveTurnsTheCardDownThenFliesTheRunBack) {
    StartHand("T0: 9C | AS\nT1: KD");
    const auto ace = TopOf(0);
    TapOn(*ace);
    Settle();
    ASSERT_EQ(FaceUp(0).size(), 1u);
    const auto nine = FaceUp(0)[0];
    ASSERT_EQ(CardOf(nine), Card("9C"));

    game().Undo();
    ASSERT_EQ(FaceDown(0).size(), 1u);
    EXPECT_EQ(FaceDown(0)[0], nine);
    ASSERT_EQ(FaceUp(0).size(), 1u);
    EXPECT_EQ(FaceUp(0)[0], ace);
    // The turn is queued before the flight.
    const auto& handles = Animations().Handles();
    int flip = -1, move = -1;
    for (int i = 0; i < static_cast<int>(handles.size()); ++i) {
        if (handles[i].Type == EAniType::Flip && flip < 0) flip = i;
        if (handles[i].Type == EAniType::Move && !handles[i].IsComplete() && move < 0) move = i;
    }
    ASSERT_GE(flip, 0);
    ASSERT_GE(move, 0);
    EXPECT_LT(flip, move);

    Settle();
    const auto slot = CardHelper::GetGlobalPos(*Tableau().GetCardBlockViews()[0]);
    ExpectNear(CardHelper::GetGlobalPos(*nine), slot, "the nine, face down");
    ExpectNear(CardHelper::GetGlobalPos(*ace), {slot.x, slot.y + 23}, "the ace on top of it");
    EXPECT_EQ(ace->Parent(), &Tableau());
    EXPECT_EQ(Page(*nine, "IsShowFont"), "False");
    for (int i = 0; i < FoundationView::Count; ++i) EXPECT_TRUE(FoundationPile(i).empty());
}

// A hint is refused while its ghosts are on screen and shown again once they have gone.
TEST_F(GameViewResultTest, SecondHintWhileTheFirstFliesIsIgnored) {
    StartHand("T0: 8D\nT3: 7S\nT5: KC");
    const int before = SceneObjectPool::Instance().LentCount();
    game().ShowHint();
    ASSERT_EQ(CardsOnAniLayer(), 1);
    const int lent = SceneObjectPool::Instance().LentCount();
    Step(5);
    const auto ghost = GhostCard();
    ASSERT_NE(ghost, nullptr);
    const platform::Vec2 flying = CardHelper::GetGlobalPos(*ghost);
    ExpectFar(flying, Tableau().GetCardGlobalPos(3, 0));
    game().ShowHint();
    // The same ghost flies on from where it was.
    EXPECT_EQ(CardsOnAniLayer(), 1);
    EXPECT_EQ(GhostCard(), ghost);
    ExpectNear(CardHelper::GetGlobalPos(*ghost), flying, "the ghost");
    EXPECT_EQ(SceneObjectPool::Instance().LentCount(), lent);

    Advance(1.0f);
    EXPECT_EQ(CardsOnAniLayer(), 0);
    // The ghost and its flight node are back in the pool.
    EXPECT_EQ(SceneObjectPool::Instance().LentCount(), before);
    // The real card never moved.
    ASSERT_EQ(FaceUp(3).size(), 1u);
    ExpectNear(CardHelper::GetGlobalPos(*TopOf(3)), Tableau().GetCardGlobalPos(3, 0), "the seven");

    game().ShowHint();
    EXPECT_EQ(CardsOnAniLayer(), 1);
    Advance(1.0f);
    EXPECT_EQ(CardsOnAniLayer(), 0);
}

// A recycle hint lights the empty-stock button for 0.8 s; a hint meanwhile does not light it anew.
TEST_F(GameViewResultTest, RecycleHintLightsTheStockButtonOnce) {
    StartHand("W: 2C\nT0: KD");
    game().ShowHint();
    EXPECT_EQ(EmptyStockLight(), "True");
    Advance(0.4f);
    game().ShowHint();
    Advance(0.5f);
    EXPECT_EQ(EmptyStockLight(), "False");
    EXPECT_EQ(CardsOnAniLayer(), 0);
}

// The auto-complete is built once a hand, however often it is asked for.
TEST_F(GameViewResultTest, PlayAutoCompleteTwiceBuildsOneAutoComplete) {
    StartHand(
        "F0: AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS\nF1: AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD\n"
        "F2: AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC\nF3: AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH\nT0: KH");
    GameOverRet ret;
    ret.WinMoves = {Move({EArea::Tableau, 0, 0}, {EArea::Fundamental, 3, 12})};
    ret.WinCards = {Card("KH")};
    ret.HasMoveAnimation = true;
    ret.HasActorAnimation = false;
    ret.PlayResultSound = false;
    const auto king = TopOf(0);

    view->PlayAutoComplete(ret);
    view->PlayAutoComplete(ret);
    EXPECT_EQ(HandlesOf(EAniType::Complete), 1);
    EXPECT_TRUE(view->IsPlayingWinAni());

    Settle();
    EXPECT_TRUE(view->IsWinAniComplete());
    ExpectNear(CardHelper::GetGlobalPos(*king), Foundations().GetCardGlobalPos(3), "the king on its foundation");
    // Only the views fly; the lists keep the board as it was.
    ASSERT_EQ(FaceUp(0).size(), 1u);
    EXPECT_EQ(FaceUp(0)[0], king);
}

// Turning the screen re-lays every pile once the running flights have landed, not just the columns
// that happen to be refreshed by a move.
TEST_F(GameViewResultTest, OrientationChangeRelaysEveryPileAfterTheFlights) {
    struct Case {
        const char* name;
        void (GameView::*call)();
    };
    for (const Case c : {Case{"DeviceOrientationCallback", &GameView::DeviceOrientationCallback},
                         Case{"RefreshCardPosition", &GameView::RefreshCardPosition}}) {
        SCOPED_TRACE(c.name);
        SetOrientation(Orientation::Portrait);
        SelectLayout(*view, Orientation::Portrait, false);
        StartHand(
            "F0: AS\nT0: 5D | 9C\nT1: 8H\nT2: 2C 3D | 7C\nT3: KD QS JD 10S 9D 8S 7D 6S 10H 9H\nT4: KS\nT6: 4S 5S | "
            "2D\nW: 4H 6D 3S\nS: QC JC");
        ExpectAllCardsOnTheirPiles();

        // A flight into column 0 and a draw are in the air when the screen turns.
        TapOn(*TopOf(1));
        TapOn(*Stock().GetStockCard());
        ASSERT_TRUE(view->HasMoveAni());
        ASSERT_EQ(HandlesOf(EAniType::Draw), 1);
        SetOrientation(Orientation::Landscape);
        SelectLayout(*view, Orientation::Landscape, false);
        (view.get()->*c.call)();
        Settle();

        ASSERT_EQ(FaceUp(0).size(), 2u);
        ASSERT_EQ(Stock().GetWastesCardList().size(), 4u);
        ExpectAllCardsOnTheirPiles();
        EXPECT_EQ(CardsOnAniLayer(), 0);
    }
}

// A won hand's cards stay in their columns' lists while their views sit on the foundations, and the
// win animation keeps the auto-complete running: turning the screen then still puts every card on
// its slot of the new layout.
TEST_F(GameViewResultTest, OrientationChangeAfterTheAutoCompletePutsEveryCardOnItsSlot) {
    SetOrientation(Orientation::Portrait);
    SelectLayout(*view, Orientation::Portrait, false);
    StartHand(
        "F0: AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS\nF1: AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD\n"
        "F2: AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC\nF3: AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH\nT0: KS\nT1: KC\nT2: QH\n"
        "T3: KH");
    GameOverRet ret;
    ret.WinMoves = {Move({EArea::Tableau, 0, 0}, {EArea::Fundamental, 0, 12}),
                    Move({EArea::Tableau, 1, 0}, {EArea::Fundamental, 2, 12}),
                    Move({EArea::Tableau, 2, 0}, {EArea::Fundamental, 3, 11}),
                    Move({EArea::Tableau, 3, 0}, {EArea::Fundamental, 3, 12})};
    ret.WinCards = {Card("KS"), Card("KC"), Card("QH"), Card("KH")};
    ret.HasMoveAnimation = true;
    ret.HasActorAnimation = true;
    ret.PlayResultSound = false;
    const std::vector<std::pair<std::shared_ptr<CardView>, int>> won = {
        {TopOf(0), 0}, {TopOf(1), 2}, {TopOf(2), 3}, {TopOf(3), 3}};

    view->PlayAutoComplete(ret);
    Advance(0.8f);
    ASSERT_TRUE(view->IsPlayingWinAni()) << "the win animation runs";
    ASSERT_EQ(CardsOnAniLayer(), 0) << "every card has landed";

    SetOrientation(Orientation::Landscape);
    SelectLayout(*view, Orientation::Landscape, false);
    view->DeviceOrientationCallback();
    Step();
    for (const auto& [card, foundation] : won)
        ExpectNear(CardHelper::GetGlobalPos(*card), Foundations().GetCardGlobalPos(foundation),
                   CardOf(card).ToString() + " on foundation " + std::to_string(foundation));
    for (int i = 0; i < FoundationView::Count; ++i)
        for (const auto& card : FoundationPile(i))
            ExpectNear(CardHelper::GetGlobalPos(*card), Foundations().GetCardGlobalPos(i),
                       "foundation " + std::to_string(i));
}

// The stock and the waste cards that are not in the air move to the new layout in the frame the
// screen turns, not when the draw's flight lands.
TEST_F(GameViewResultTest, OrientationChangeDuringADrawMovesTheRestingStockAndWasteAtOnce) {
    SetOrientation(Orientation::Portrait);
    SelectLayout(*view, Orientation::Portrait, false);
    StartHand("T0: KD\nW: 4H 6D 3S\nS: QC JC 9H");
    TapOn(*Stock().GetStockCard());
    ASSERT_EQ(HandlesOf(EAniType::Draw), 1);

    SetOrientation(Orientation::Landscape);
    SelectLayout(*view, Orientation::Landscape, false);
    view->DeviceOrientationCallback();
    Step();
    ASSERT_GT(CardsOnAniLayer(), 0) << "the draw still flies";
    const auto& waste = Stock().GetWastesCardList();
    int resting = 0;
    for (int i = 0; i < static_cast<int>(waste.size()); ++i) {
        if (waste[i]->Parent() != Stock().GetParent().get()) continue;
        ++resting;
        const int depth = static_cast<int>(waste.size()) - 1 - i;
        ExpectNear(CardHelper::GetGlobalPos(*waste[i]), Stock().GetWastesPos(depth),
                   "waste depth " + std::to_string(depth));
    }
    EXPECT_GT(resting, 0);
    const auto stockCard = Stock().GetStockCard();
    ASSERT_NE(stockCard, nullptr);
    ExpectNear(CardHelper::GetGlobalPos(*stockCard), CardHelper::GetGlobalPos(*Stock().GetEmptyPoker()), "stock card");
}

// A view that was never built from the package has no table: it answers that nothing runs.
TEST(GameViewWithoutTable, DoesNothingAndReportsNothingRunning) {
    auto bare = std::make_shared<GameView>();
    bare->Tick();
    bare->TickAnimation();
    bare->Clear();
    bare->ShowHint(HintRet{});
    bare->DeviceOrientationCallback();
    EXPECT_FALSE(bare->UserInput.HasItem());
    EXPECT_TRUE(bare->IsNewGameAniComplete());
    EXPECT_FALSE(bare->IsPlayingNewGameAni());
    EXPECT_FALSE(bare->HasMoveAni());
    EXPECT_FALSE(bare->IsPlayingWinAni());
    EXPECT_FALSE(bare->IsInWinActorAni());
    EXPECT_TRUE(bare->IsWinAniComplete());
    EXPECT_FALSE(bare->IsTableIndexPlayingAni(0));
}

}  // namespace
