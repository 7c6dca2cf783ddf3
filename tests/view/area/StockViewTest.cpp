/*
 * Calls the stock and waste area directly, without playing a hand, and checks what it hands over
 * for animation. Tests fill it through Init, call it, often with a hand-built rule result, then
 * read the waste list, the count label and the flight records. No test body steps a frame, so a
 * view's position after a call is where its flight starts, while the target list holds where it is
 * to land. The waste list runs from oldest to newest, and expected places are read from the
 * panel's own objects rather than written as numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AreaFixture.h"
#include "rules/DrawRet.h"
#include "rules/UndoRet.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GButton.h"
#include "platform/gui/GLoader.h"

using namespace platform;
using Managers::UI::Dialogs::Style::StyleMode;

namespace {

class StockViewTest : public AreaFixture {
protected:
    // Reads the slot object on each call, so after a layout change it returns the new place. The
    // slot's position is relative to its parent, which is why the parent converts it to root
    // coordinates.
    Vec2 Slot(int i) const {
        auto slot = stock->GetParent()->GetChild("item" + std::to_string(i));
        return stock->GetParent()->LocalToGlobal(slot->XY());
    }
    Vec2 Button() const { return ScreenPos(*stock->GetEmptyPoker()); }
    const CardViewList& Wastes() const { return stock->GetWastesCardList(); }
    static bool Front(CardView& view) { return view.GetController("IsShowFont")->SelectedPage() == "True"; }
    std::shared_ptr<GObject> Label() const { return panel->GetChild("label_Remaining"); }

    // Ranks fall from 13 and the last card of a run is the newest: five waste cards are hearts 13
    // down to 9, with the 9 at index 4.
    void InitWith(int stockCount, int wasteCount) {
        stock->Init(Run(ESuit::Club, 13, stockCount), Run(ESuit::Heart, 13, wasteCount));
    }
    // Builds an ordinary draw; the recycle test fills its own result with IsFullFlip. The
    // remaining count is passed as given and not worked out from the cards, so callers must keep
    // the two in step.
    static DrawRet Drawn(std::vector<PokerCard> cards, int remaining) {
        DrawRet ret;
        ret.IsDraw = true;
        ret.DrawCards = std::move(cards);
        ret.StockRemindCount = remaining;
        return ret;
    }
};

// The newest waste card stands on slot 2, the one before on slot 1, all older ones under slot 0.
TEST_F(StockViewTest, InitFansTheNewestThreeWasteCards) {
    InitWith(10, 5);
    ASSERT_EQ(Wastes().size(), 5u);
    EXPECT_EQ(ScreenPos(*Wastes()[4]), Slot(2));
    EXPECT_EQ(ScreenPos(*Wastes()[3]), Slot(1));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ScreenPos(*Wastes()[i]), Slot(0));
    EXPECT_TRUE(Front(*Wastes()[4]));
    EXPECT_EQ(stock->GetCard(), Wastes()[4]);
    ASSERT_NE(stock->GetStockCard(), nullptr);
    EXPECT_EQ(ScreenPos(*stock->GetStockCard()), Button());
    EXPECT_FALSE(Front(*stock->GetStockCard()));
    EXPECT_EQ(Label()->Text(), "10");
    EXPECT_TRUE(Label()->Visible());
    // The argument counts back from the newest card, so 0 gives slot 2 although that card has list
    // index 4. The out-of-range values -1 and 7 fall back to slot 0.
    EXPECT_EQ(stock->GetWastesPos(-1), Slot(0));
    EXPECT_EQ(stock->GetWastesPos(7), Slot(0));
    EXPECT_EQ(stock->GetWastesPos(0), Slot(2));
    EXPECT_EQ(stock->GetCardGlobalPos(), Slot(2));
    EXPECT_EQ(stock->GetCardEmptyGlobalPos(), Button());
}

// The label needs both the setting on and a count above 0. One stock card is enough to try each
// condition alone.
TEST_F(StockViewTest, TheCountLabelFollowsTheSettingAndTheCount) {
    InitWith(1, 0);
    EXPECT_EQ(stock->GetCard(), nullptr);
    stock->SetShowCardCount(false);
    EXPECT_FALSE(Label()->Visible());
    stock->RefreshStockCount();
    EXPECT_FALSE(Label()->Visible()) << "hidden whatever the count";
    stock->SetShowCardCount(true);
    EXPECT_TRUE(Label()->Visible());
    // Takes the count from 1 to 0, which also removes the stock card.
    stock->SubStockCount();
    EXPECT_FALSE(Label()->Visible()) << "hidden at 0";
    EXPECT_EQ(stock->GetStockCard(), nullptr);
    // Switching the setting on again must not bring the label back while the count is 0.
    stock->SetShowCardCount(true);
    EXPECT_FALSE(Label()->Visible());
}

// Old cards in the fan move one slot left however many are drawn, and cards already on slot 0 are
// left out of the shift. For {4, 2}, waste cards 2 and 3 go from slots 1 and 2 to slots 0 and 1,
// cards 0 and 1 stay, and the two new cards land on slots 1 and 2.
TEST_F(StockViewTest, ADrawShiftsTheFanLeftAndFliesTheNewCardsToTheirSlots) {
    struct Case {
        int before, drawn;
        std::vector<std::pair<int, int>> shift;  // waste index -> slot
        std::vector<int> targets;                // slot of each drawn card
    };
    const Case cases[] = {
        {0, 1, {}, {2}},
        {1, 1, {{0, 1}}, {2}},
        {3, 1, {{1, 0}, {2, 1}}, {2}},
        {1, 3, {{0, 1}}, {0, 1, 2}},
        {4, 2, {{2, 0}, {3, 1}}, {1, 2}},
    };
    for (const Case& c : cases) {
        stock->Clear();
        InitWith(10, c.before);
        // Must be a copy: Wastes() refers to the live list, which the draw extends, and the shift
        // pairs index the list as it was before.
        const CardViewList old = Wastes();
        DrawAniData draw;
        DrawMoveAniData shift;
        stock->Draw(Drawn(Run(ESuit::Spade, 9, c.drawn), 10 - c.drawn), draw, shift);
        EXPECT_EQ(shift.Parent, stock->GetParent());
        ASSERT_EQ(shift.Cards.size(), c.shift.size()) << c.before << "+" << c.drawn;
        for (size_t i = 0; i < c.shift.size(); ++i) {
            EXPECT_EQ(shift.Cards[i], old[c.shift[i].first]);
            EXPECT_EQ(shift.TargetPosList[i], Slot(c.shift[i].second));
        }
        EXPECT_EQ(draw.Parent, stock->GetParent());
        EXPECT_FALSE(draw.IsMoveBack);
        ASSERT_EQ(draw.Cards.size(), c.targets.size());
        for (size_t k = 0; k < c.targets.size(); ++k) {
            EXPECT_EQ(draw.TargetPosList[k], Slot(c.targets[k]));
            EXPECT_EQ(ScreenPos(*draw.Cards[k]), Button()) << "starts on the stock";
            EXPECT_TRUE(Front(*draw.Cards[k]));
            EXPECT_EQ(draw.Cards[k]->GetPokerCard(), C(ESuit::Spade, 9 - static_cast<int>(k)));
        }
        // The list takes the new cards during the call, before any flight has run, so the newest
        // card is already the last one drawn.
        EXPECT_EQ(Wastes().size(), static_cast<size_t>(c.before + c.drawn));
        EXPECT_EQ(Wastes().back(), draw.Cards.back());
        EXPECT_EQ(Label()->Text(), std::to_string(10 - c.drawn));
    }
}

TEST_F(StockViewTest, TheLastDrawHidesTheStockCard) {
    InitWith(1, 0);
    DrawAniData draw;
    DrawMoveAniData shift;
    stock->Draw(Drawn({C(ESuit::Club, 4)}, 0), draw, shift);
    EXPECT_EQ(stock->GetStockCard(), nullptr);
    EXPECT_FALSE(Label()->Visible());
}

// A recycle empties the waste list at once; the old views fly back face down with the stock card.
TEST_F(StockViewTest, ARecycleEmptiesTheWasteAtOnce) {
    InitWith(0, 4);
    const CardViewList old = Wastes();
    EXPECT_EQ(stock->GetStockCard(), nullptr);
    // A recycle result carries no drawn cards; the count of 4 is the whole waste gone back to the
    // stock.
    DrawRet ret;
    ret.IsDraw = true;
    ret.IsFullFlip = true;
    ret.StockRemindCount = 4;
    DrawAniData draw;
    DrawMoveAniData shift;
    stock->Draw(ret, draw, shift);
    EXPECT_TRUE(Wastes().empty());
    EXPECT_EQ(stock->GetCard(), nullptr);
    EXPECT_TRUE(draw.IsMoveBack);
    EXPECT_EQ(draw.Cards, old);
    EXPECT_EQ(draw.MoveBackPos, Button());
    EXPECT_EQ(draw.Parent, stock->GetParent());
    ASSERT_NE(draw.StockCard, nullptr);
    EXPECT_TRUE(draw.StockCard->Visible());
    EXPECT_EQ(ScreenPos(*draw.StockCard), Slot(2)) << "the stock card leaves from the waste";
    for (const auto& view : old) EXPECT_FALSE(Front(*view));
    EXPECT_TRUE(shift.Cards.empty());
    EXPECT_EQ(Label()->Text(), "4");
}

// The cards left are fanned again from the newest, and just those that change slot are listed. For
// {5, 3}, cards 0 and 1 both lie on slot 0 and move to slots 1 and 2. For {4, 1}, card 0 stays on
// slot 0, so only cards 1 and 2 appear.
TEST_F(StockViewTest, UndoOfADrawPutsTheNewestBackAndShiftsTheFanRight) {
    struct Case {
        int before, undone;
        std::vector<std::pair<int, int>> shift;
    };
    const Case cases[] = {{2, 1, {{0, 2}}}, {4, 1, {{1, 1}, {2, 2}}}, {5, 3, {{0, 1}, {1, 2}}}, {3, 3, {}}};
    for (const Case& c : cases) {
        stock->Clear();
        InitWith(5, c.before);
        const CardViewList old = Wastes();
        UndoDraw ret;
        ret.DrawCount = c.undone;
        ret.StockRemindCount = 5 + c.undone;
        DrawAniData draw;
        DrawMoveAniData shift;
        stock->UndoDraw(ret, draw, shift);
        EXPECT_EQ(draw.Parent, nullptr) << "the views are released when they land";
        ASSERT_EQ(draw.Cards.size(), static_cast<size_t>(c.undone));
        EXPECT_EQ(draw.Cards.front(), old.back()) << "newest first";
        for (size_t k = 0; k < draw.Cards.size(); ++k) {
            EXPECT_FALSE(Front(*draw.Cards[k]));
            EXPECT_EQ(draw.TargetPosList[k], Button());
        }
        EXPECT_EQ(Wastes().size(), static_cast<size_t>(c.before - c.undone));
        ASSERT_EQ(shift.Cards.size(), c.shift.size()) << c.before << "-" << c.undone;
        for (size_t i = 0; i < c.shift.size(); ++i) {
            EXPECT_EQ(shift.Cards[i], old[c.shift[i].first]);
            EXPECT_EQ(shift.TargetPosList[i], Slot(c.shift[i].second));
        }
        EXPECT_EQ(Label()->Text(), std::to_string(5 + c.undone));
    }
    // Has to run before the next part, which logs an error on purpose.
    EXPECT_TRUE(NoErrors());

    // More to put back than the waste holds: logged, the rest is skipped.
    stock->Clear();
    InitWith(5, 1);
    UndoDraw ret;
    ret.DrawCount = 3;
    DrawAniData draw;
    DrawMoveAniData shift;
    stock->UndoDraw(ret, draw, shift);
    EXPECT_EQ(draw.Cards.size(), 1u);
    EXPECT_EQ(CountErrors("StockView.UndoDraw"), 1);
}

// The waste views are made anew from the card list in the result, in its order, so with three
// cards the card at index i flies to slot i. They are in the waste list at once but still stand on
// the stock.
TEST_F(StockViewTest, UndoOfARecycleRebuildsTheWasteFromTheStock) {
    InitWith(3, 0);
    const std::vector<PokerCard> waste = Run(ESuit::Diamond, 12, 3);
    UndoDraw ret;
    ret.IsFlipAll = true;
    // The result holds a pointer, so the vector must outlive the call.
    ret.Wastes = &waste;
    ret.StockRemindCount = 0;
    DrawAniData draw;
    DrawMoveAniData shift;
    stock->UndoDraw(ret, draw, shift);
    ASSERT_EQ(Wastes().size(), 3u);
    EXPECT_EQ(draw.Cards, Wastes());
    EXPECT_EQ(draw.Parent, stock->GetParent());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(draw.TargetPosList[i], Slot(i));
        EXPECT_EQ(Wastes()[i]->GetPokerCard(), waste[i]);
        EXPECT_EQ(ScreenPos(*Wastes()[i]), Button());
    }
    EXPECT_TRUE(shift.Cards.empty());
    EXPECT_EQ(stock->GetStockCard(), nullptr);
}

TEST_F(StockViewTest, ListBookkeepingAndHints) {
    InitWith(2, 0);
    stock->RemoveCard();
    EXPECT_EQ(CountErrors("StockView.RemoveCard: the waste is empty"), 1);
    auto view = CardHelper::CreateCard();
    stock->AddCard(view);
    EXPECT_EQ(stock->GetCard(), view);
    stock->RemoveCard();
    EXPECT_EQ(stock->GetCard(), nullptr);
    // The view is out of the area's list by now, so the test gives it back itself.
    CardHelper::ReleaseCard(view);

    auto* light = stock->GetEmptyPoker()->GetController("IsShowLight");
    ASSERT_NE(light, nullptr);
    stock->ShowEmptyHint();
    EXPECT_EQ(light->SelectedPage(), "True");
    EXPECT_TRUE(stock->GetEmptyPoker()->GetChild("light")->Visible());
    stock->HideEmptyHint();
    EXPECT_EQ(light->SelectedPage(), "False");
}

// Auto-complete: a card straight from the stock waits under the stock card; taking one of the two
// newest waste cards re-fans what is left.
TEST_F(StockViewTest, AutoCompleteItemsFromTheStockAndTheWaste) {
    InitWith(2, 4);
    const CardViewList waste = Wastes();
    const std::vector<PokerCard> stockCards = Run(ESuit::Club, 13, 2);

    CompleteAniItem fromStock;
    // The first argument picks the source, 1 for the stock and 0 for the waste, and the second is
    // a zero-based index into that list.
    stock->OnAutoComplete(1, 1, stockCards, fromStock);
    ASSERT_NE(fromStock.Card, nullptr);
    EXPECT_EQ(fromStock.Card->GetPokerCard(), stockCards[1]);
    EXPECT_TRUE(Front(*fromStock.Card));
    EXPECT_EQ(fromStock.StartPos, Button());
    auto dealCom = stock->GetParent();
    EXPECT_EQ(dealCom->GetChildIndex(stock->GetStockCard().get()), dealCom->NumChildren() - 1)
        << "the stock card on top";
    EXPECT_EQ(stock->GetStockTempCards(), CardViewList{fromStock.Card});

    CompleteAniItem older;
    // With four waste cards, card 1 lies under slot 0, so taking it leaves the fan unchanged.
    stock->OnAutoComplete(0, 1, stockCards, older);
    EXPECT_EQ(older.Card, waste[1]);
    EXPECT_FALSE(older.IsNeedDrawMove) << "not one of the two newest";
    EXPECT_EQ(older.StartPos, Slot(0));

    CompleteAniItem newest;
    // These calls build on each other: card 1 is already taken, so removing card 3 leaves cards 0
    // and 2 to fill slots 1 and 2. Taking card 2 next leaves card 0 alone, bound for slot 2.
    stock->OnAutoComplete(0, 3, stockCards, newest);
    EXPECT_EQ(newest.StartPos, Slot(2));
    ASSERT_TRUE(newest.IsNeedDrawMove);
    ASSERT_NE(newest.Draw, nullptr);
    EXPECT_EQ(newest.Draw->Parent, dealCom);
    EXPECT_EQ(newest.Draw->Cards, (CardViewList{waste[0], waste[2]}));
    EXPECT_EQ(newest.Draw->TargetPosList, (std::vector<Vec2>{Slot(1), Slot(2)}));

    CompleteAniItem next;
    stock->OnAutoComplete(0, 2, stockCards, next);
    ASSERT_TRUE(next.IsNeedDrawMove);
    EXPECT_EQ(next.Draw->Cards, (CardViewList{waste[0]}));
    EXPECT_EQ(next.Draw->TargetPosList, (std::vector<Vec2>{Slot(2)}));
    EXPECT_EQ(Wastes().size(), 4u) << "the area lists stay as they are";

    CompleteAniItem none;
    // Valid indexes are 0 to 3 for the waste and 0 to 1 for the stock. Both calls log an error and
    // leave the item without a card.
    stock->OnAutoComplete(0, 9, stockCards, none);
    stock->OnAutoComplete(1, 2, stockCards, none);
    EXPECT_EQ(none.Card, nullptr);
    EXPECT_EQ(CountErrors("StockView.OnAutoComplete: waste card 9 out of range"), 1);
    EXPECT_EQ(CountErrors("StockView.OnAutoComplete: stock card 2 out of range"), 1);

    // Styles skip the auto-complete views; visibility covers them.
    stock->SetStyle(StyleMode::Eye);
    EXPECT_EQ(stock->GetEmptyPoker()->Icon(), "ui://Main/CardBack_End_huyan");
    EXPECT_EQ(waste[0]->GetChild("icon_front")->As<GLoader>()->Url(), "ui://Common/FrontHeart_huyan_13");
    EXPECT_EQ(fromStock.Card->GetChild("icon_front")->As<GLoader>()->Url(), "ui://Common/FrontClub12_##");
    stock->SetAllCardsVisible(false);
    EXPECT_FALSE(fromStock.Card->Visible());
    EXPECT_FALSE(waste[3]->Visible());
    EXPECT_TRUE(stock->GetStockCard()->Visible()) << "the stock card keeps its own visibility";

    const int lent = SceneObjectPool::Instance().LentCount();
    stock->Clear();
    // Six views go back to the pool: four waste views, which stayed listed though three were
    // taken, the stock card, and the one made for auto-complete.
    EXPECT_EQ(SceneObjectPool::Instance().LentCount(), lent - 6);
    EXPECT_TRUE(Wastes().empty());
    EXPECT_TRUE(stock->GetStockTempCards().empty());
}

// After a layout change the views go to the slots' new places.
TEST_F(StockViewTest, RefreshCardPositionFollowsTheSelectedLayout) {
    InitWith(3, 3);
    SelectLayout(*panel, Orientation::Portrait, true);
    // Shows that the slots have moved and the views have not followed by themselves; without this
    // the checks after the refresh could pass with nothing done.
    EXPECT_NE(ScreenPos(*Wastes()[2]), Slot(2));
    stock->RefreshCardPosition();
    EXPECT_EQ(ScreenPos(*Wastes()[2]), Slot(2));
    EXPECT_EQ(ScreenPos(*Wastes()[1]), Slot(1));
    EXPECT_EQ(ScreenPos(*Wastes()[0]), Slot(0));
    EXPECT_EQ(ScreenPos(*stock->GetStockCard()), Button());
}

}  // namespace
