/*
 * Checks the foundation piles through their on-screen effects: where cards and receive effects
 * stand, which indices are accepted, how light, style and visibility reach the views, and which
 * slot a dragged card falls on. Most tests deal the piles from Some() and compare screen positions
 * with GetCardGlobalPos. Layout changes take two steps: SelectLayout moves the slots, and a
 * separate refresh call brings the cards or effects after them. Bad calls are expected to log an
 * error and leave the piles usable, which the tests verify by counting messages.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "AreaFixture.h"
#include "platform/gui/GLoader.h"
#include "view/area/EffectContainer.h"
#include "view/card/CardEffect.h"

using namespace platform;
using Managers::UI::Dialogs::Style::StyleMode;

namespace {

using Piles = std::array<std::vector<PokerCard>, FoundationView::Count>;

class FoundationViewTest : public AreaFixture {
protected:
    // Pile 0 holds the spades 3, 2, 1 with the 1 on top, and pile 2 holds one club. Piles 1 and 3
    // stay empty, so tests get both kinds, and the total of four cards is what the counts below
    // rely on.
    Piles Some() {
        Piles piles;
        piles[0] = Run(ESuit::Spade, 3, 3);
        piles[2] = {C(ESuit::Club, 1)};
        return piles;
    }
};

TEST_F(FoundationViewTest, PilesStandOnTheirSlots) {
    foundation->Init(Some());
    const auto& views = foundation->GetAllCardViews();
    ASSERT_EQ(views[0].size(), 3u);
    // Cards of one pile are not offset from each other: all three share the slot's screen
    // position.
    for (const auto& view : views[0]) EXPECT_EQ(ScreenPos(*view), foundation->GetCardGlobalPos(0));
    EXPECT_EQ(foundation->GetCard(0), views[0].back());
    EXPECT_EQ(foundation->GetCard(0)->GetPokerCard(), C(ESuit::Spade, 1));
    EXPECT_EQ(foundation->GetCard(1), nullptr) << "an empty pile";
    EXPECT_EQ(foundation->GetCardViewCount(), 4);
    EXPECT_EQ(foundation->GetPos(2), foundation->GetCardBlockViews()[2]->XY());

    // After a layout change the piles follow their slots (landscape stacks them two by two).
    SelectLayout(*panel, Orientation::Landscape, false);
    // The cards must still be at the old place here; otherwise the check after RefreshCardPosition
    // would prove nothing.
    EXPECT_NE(ScreenPos(*views[2][0]), foundation->GetCardGlobalPos(2));
    foundation->RefreshCardPosition();
    EXPECT_EQ(ScreenPos(*views[2][0]), foundation->GetCardGlobalPos(2));
    EXPECT_TRUE(NoErrors());
}

TEST_F(FoundationViewTest, IndicesOutOfRangeAreLoggedAndIgnored) {
    foundation->Init(Some());
    EXPECT_EQ(foundation->GetCard(4), nullptr);
    EXPECT_EQ(foundation->GetCard(-1), nullptr);
    EXPECT_EQ(foundation->GetCardGlobalPos(5), (Vec2{0, 0}));
    foundation->AddCard(4, nullptr);
    // Index 3 is in range but its pile is empty, so this gives a different message from the range
    // error that -2 gives.
    foundation->RemoveCard(3);
    foundation->RemoveCard(-2);
    EXPECT_EQ(CountErrors("FoundationView.GetCard: foundation index 4 out of range 0..3"), 1);
    EXPECT_EQ(CountErrors("FoundationView.GetCard: foundation index -1"), 1);
    EXPECT_EQ(CountErrors("FoundationView.GetCardGlobalPos: foundation index 5"), 1);
    EXPECT_EQ(CountErrors("FoundationView.AddCard: foundation index 4"), 1);
    EXPECT_EQ(CountErrors("FoundationView.RemoveCard: foundation 3 is empty"), 1);
    EXPECT_EQ(CountErrors("FoundationView.RemoveCard: foundation index -2"), 1);

    // The view is fetched before RemoveCard, which takes the top card off the list; the same view
    // then goes on pile 3, and pile 0 drops from 3 cards to 2.
    auto view = foundation->GetCard(0);
    foundation->RemoveCard(0);
    foundation->AddCard(3, view);
    EXPECT_EQ(foundation->GetCard(3), view);
    EXPECT_EQ(foundation->GetAllCardViews()[0].size(), 2u);
}

TEST_F(FoundationViewTest, LightStyleVisibilityAndClear) {
    foundation->Init(Some());
    const auto& views = foundation->GetAllCardViews();
    // The heart 9 lies in no pile. Cards without a match are passed over without an error, as
    // NoErrors confirms at the end.
    foundation->DoLight({C(ESuit::Spade, 2), C(ESuit::Heart, 9)});
    EXPECT_EQ(views[0][1]->GetController("IsShowLight")->SelectedPage(), "True");
    EXPECT_EQ(views[0][0]->GetController("IsShowLight")->SelectedPage(), "False");
    // The light goes out by itself; 0.6 seconds of advanced time is enough for it to end.
    Advance(0.6f);
    EXPECT_EQ(views[0][1]->GetController("IsShowLight")->SelectedPage(), "False");

    const std::pair<StyleMode, const char*> marks[] = {{StyleMode::Base, "ui://Main/Game_Img_GoaLA"},
                                                       {StyleMode::Night, "ui://Main/PutCard_Start_night"},
                                                       {StyleMode::Eye, "ui://Main/PutCard_Start_huyan"}};
    for (const auto& [style, mark] : marks) {
        foundation->SetStyle(style);
        for (const auto& slot : foundation->GetCardBlockViews()) {
            EXPECT_EQ(slot->Icon(), mark);
            EXPECT_EQ(slot->GetChild("icon")->As<GLoader>()->Url(), mark);
        }
    }
    // The loop ends on Eye, so the card faces must carry that style too, not just the slot marks.
    EXPECT_EQ(views[2][0]->GetChild("icon_front")->As<GLoader>()->Url(), "ui://Common/FrontClub_huyan_1");

    foundation->SetAllCardsVisible(false);
    EXPECT_FALSE(views[0][0]->Visible());
    // Clear has to give back the four dealt card views, so the pool's lent count falls by exactly
    // four. It is read just before Clear so that nothing else changes it.
    const int lent = SceneObjectPool::Instance().LentCount();
    foundation->Clear();
    EXPECT_EQ(SceneObjectPool::Instance().LentCount(), lent - 4);
    for (const auto& pile : foundation->GetAllCardViews()) EXPECT_TRUE(pile.empty());
    EXPECT_TRUE(NoErrors());
}

TEST_F(FoundationViewTest, TheDropSearchTakesTheNearestOverlappedSlot) {
    // The foundation is not dealt here: the search works on empty slots, and index 0 within the
    // pile is the place for a first card.
    auto dragged = CardHelper::CreateCard();
    GRoot::Instance().AddChild(dragged);
    dragged->Init(C(ESuit::Heart, 1), true);
    const Vec2 first = foundation->GetCardGlobalPos(1), second = foundation->GetCardGlobalPos(2);
    dragged->SetXY(first.x + 60, first.y + 40);
    EXPECT_EQ(*foundation->TryGetBoardPosition(*dragged), (BoardPosition{EArea::Fundamental, 1, 0}));
    // Now the card comes from the left of slot 2, so the offset has the opposite sign to the first
    // try and the nearer slot must still win.
    dragged->SetXY(second.x - 60, second.y + 40);
    EXPECT_EQ(foundation->TryGetBoardPosition(*dragged)->Index, 2);
    // 400 below the slot the card overlaps none of them, and the result is empty.
    dragged->SetXY(first.x, first.y + 400);
    EXPECT_FALSE(foundation->TryGetBoardPosition(*dragged));
}

TEST_F(FoundationViewTest, TheReceiveEffectsStandOnTheFoundations) {
    auto layer = panel->FindChild<GComponent>("EffectCom");
    ASSERT_NE(layer, nullptr);
    EffectContainer effects;
    effects.InitUI(layer);
    std::vector<Vec2> positions;
    for (int i = 0; i < 4; ++i) positions.push_back(foundation->GetCardGlobalPos(i));
    effects.Init(positions);
    ASSERT_EQ(effects.Effects().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(effects.Effects()[i]->Parent(), layer.get());
        EXPECT_EQ(ScreenPos(*effects.Effects()[i]), positions[i]);
    }
    effects.PlayEffect(2, ESuit::Diamond);
    int shown = 0;
    // Adding up the Visible flags counts the visible holders: of the effect's holders only one may
    // show for the suit played.
    for (const auto& holder : effects.Effects()[2]->Children()) shown += holder->Visible();
    EXPECT_EQ(shown, 1);
    effects.PlayEffect(4, ESuit::Diamond);
    EXPECT_EQ(CountErrors("EffectContainer.PlayEffect: foundation index 4 out of range"), 1);

    SelectLayout(*panel, Orientation::Portrait, true);
    // The positions are plain values, so they must be read again after the layout change before
    // RefreshPos can use them.
    for (int i = 0; i < 4; ++i) positions[i] = foundation->GetCardGlobalPos(i);
    effects.RefreshPos(positions);
    EXPECT_EQ(ScreenPos(*effects.Effects()[3]), positions[3]);

    // A copy, because Clear empties the container's own list and the effects are still inspected
    // afterwards.
    const auto kept = effects.Effects();
    effects.Clear();
    EXPECT_TRUE(effects.Effects().empty());
    for (const auto& effect : kept) {
        EXPECT_EQ(effect->Parent(), nullptr);
        for (const auto& holder : effect->Children()) EXPECT_FALSE(holder->Visible());
    }
    // Pooled effects keep their holders: built once.
    effects.Init(positions);
    EXPECT_EQ(effects.Effects()[0]->NumChildren(), 4);
}

}  // namespace
