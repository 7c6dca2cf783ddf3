#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "AreaFixture.h"
#include "game/deal/GameUIConst.h"
#include "platform/gui/GLoader.h"

using namespace platform;
using Managers::UI::Dialogs::Style::StyleMode;

namespace {

using Columns = std::array<std::vector<PokerCard>, TableauView::ColumnCount>;

class TableauViewTest : public AreaFixture {
protected:
    // The tableau's foot in its own coordinates: portrait, the panel (1460 high) less the columns' top.
    float Bottom() const { return tableau->GetBottomY(); }
};

// The face-up spacing fills the room down to the marker, never below 23 and never above 100.
TEST_F(TableauViewTest, SpacingFillsTheColumnBetweenItsBounds) {
    const float bottom = Bottom();
    ASSERT_GT(bottom, 900);
    struct Case {
        int closed, open;
        float spacing;
    };
    const Case cases[] = {
        {0, 0, 100},                            // the whole room, clamped
        {6, 1, 100},                            // one card: undivided room below the backs
        {6, 13, (bottom - 231 - 6 * 23) / 12},  // a long run fills the room
        {0, 13, std::min((bottom - 231) / 12, 100.0f)},
        {0, 60, 23},  // never below 23
        {60, 1, 23},  // no room left at all
        {0, 2, 100},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(tableau->GetPaddingOffset(c.closed, c.open), c.spacing) << c.closed << "," << c.open;

    // Landscape: the columns start 20 below the panel's top and end at the 960-high panel's foot,
    // measured from the tableau's own top.
    Build(Orientation::Landscape, false);
    EXPECT_FLOAT_EQ(tableau->GetBottomY(), 940);
    EXPECT_FLOAT_EQ(tableau->GetPaddingOffset(0, 13), (940.0f - 231) / 12);
}

TEST_F(TableauViewTest, InitLaysOutBacksThenFacesAndReportsCardPlaces) {
    Columns up, down;
    for (int c = 0; c < 7; ++c) {
        down[c] = Run(ESuit::Club, 13, c);
        up[c] = {C(ESuit::Heart, 13 - c)};
    }
    up[6] = Run(ESuit::Spade, 13, 12);
    tableau->Init(up, down);
    const auto& faceUp = tableau->GetFaceUpCards();
    const auto& faceDown = tableau->GetFaceDownCards();
    const Vec2 slot = tableau->GetCardBlockViews()[6]->XY();
    const float spacing = tableau->CurPadding(6);
    EXPECT_FLOAT_EQ(spacing, tableau->GetPaddingOffset(6, 12));
    EXPECT_LT(spacing, 100);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(faceDown[6][k]->XY(), (Vec2{slot.x, slot.y + 23.0f * k}));
    for (int k = 0; k < 12; ++k) EXPECT_EQ(faceUp[6][k]->XY(), (Vec2{slot.x, slot.y + spacing * k + 138}));
    EXPECT_EQ(faceDown[3][0]->GetController("IsShowFont")->SelectedPage(), "False");
    EXPECT_EQ(faceUp[3][0]->GetController("IsShowFont")->SelectedPage(), "True");
    // Backs are drawn under the faces.
    EXPECT_LT(tableau->GetChildIndex(faceDown[6][5].get()), tableau->GetChildIndex(faceUp[0][0].get()));

    // Where the card at a sort stands, and where one added there will stand.
    EXPECT_EQ(tableau->GetCardGlobalPos(6, 3), tableau->LocalToGlobal(faceUp[6][3]->XY()));
    EXPECT_EQ(tableau->GetCardGlobalPos(6, 12), tableau->LocalToGlobal({slot.x, slot.y + spacing * 12 + 138}));

    // The run from a sort; nothing past the end.
    const CardViewList run = tableau->GetCard(6, 9);
    ASSERT_EQ(run.size(), 3u);
    EXPECT_EQ(run.front(), faceUp[6][9]);
    EXPECT_TRUE(tableau->GetCard(6, 12).empty());
    EXPECT_TRUE(tableau->GetCard(0, 1).empty());
}

TEST_F(TableauViewTest, FlipsMoveViewsBetweenTheListsAndRefreshIsLazy) {
    Columns up, down;
    down[2] = Run(ESuit::Club, 9, 2);
    up[2] = {C(ESuit::Heart, 5)};
    tableau->Init(up, down);
    auto& faceUp = tableau->GetFaceUpCards()[2];
    auto& faceDown = tableau->GetFaceDownCards()[2];
    auto hidden = tableau->GetFlipOnCard(2);
    EXPECT_EQ(hidden, faceDown.back());

    // A move takes the face-up card away; the back under it turns up.
    auto moved = faceUp.back();
    tableau->RemoveCard(2);
    tableau->Flip(2, 0, true);
    EXPECT_EQ(faceDown.size(), 1u);
    ASSERT_EQ(faceUp.size(), 1u);
    EXPECT_EQ(faceUp[0], hidden);
    EXPECT_EQ(tableau->GetFlipOffCard(2), hidden);

    // Nothing is placed until the column is flagged and refreshed.
    const Vec2 before = hidden->XY();
    tableau->TryRefreshPadding(2);
    EXPECT_EQ(hidden->XY(), before);
    tableau->AddCard(2, moved);
    tableau->SetNeedRefreshPadding(2, true);
    tableau->TryRefreshPadding(2);
    const Vec2 slot = tableau->GetCardBlockViews()[2]->XY();
    EXPECT_EQ(hidden->XY(), (Vec2{slot.x, slot.y + 23}));
    EXPECT_EQ(moved->XY(), (Vec2{slot.x, slot.y + 23 + tableau->CurPadding(2)}));
    moved->SetXY(0, 0);
    tableau->TryRefreshPadding(2);
    EXPECT_EQ(moved->XY(), (Vec2{0, 0})) << "the flag was spent";

    // Undo turns it down again.
    tableau->Flip(2, 0, false);
    EXPECT_EQ(faceDown.back(), hidden);
    EXPECT_EQ(faceUp.front(), moved);
}

// Column indices, sorts and flips out of range log the call and the index and change nothing.
TEST_F(TableauViewTest, OutOfRangeIndicesAreLoggedAndIgnored) {
    Columns up, down;
    up[0] = {C(ESuit::Heart, 5)};
    tableau->Init(up, down);
    EXPECT_TRUE(tableau->GetCard(7, 0).empty());
    EXPECT_TRUE(tableau->GetCard(-1, 0).empty());
    EXPECT_TRUE(tableau->GetCard(0, 3).empty());
    EXPECT_EQ(tableau->GetFlipOnCard(9), nullptr);
    EXPECT_EQ(tableau->GetCardGlobalPos(12, 0), (Vec2{0, 0}));
    tableau->AddCard(7, nullptr);
    tableau->RemoveCard(1);
    tableau->Flip(0, 0, true);
    tableau->Flip(0, 4, false);
    tableau->SetNeedRefreshPadding(-3, true);
    CompleteAniItem item;
    tableau->OnAutoComplete(0, 1, item);
    EXPECT_EQ(item.Card, nullptr);
    EXPECT_EQ(tableau->GetFaceUpCards()[0].size(), 1u);
    EXPECT_EQ(CountErrors("TableauView.GetCard: column index 7 out of range"), 1);
    EXPECT_EQ(CountErrors("TableauView.GetCard: column index -1"), 1);
    EXPECT_EQ(CountErrors("TableauView.GetCard: sort 3 out of range"), 1);
    EXPECT_EQ(CountErrors("TableauView.GetFlipOnCard: column index 9"), 1);
    EXPECT_EQ(CountErrors("TableauView.GetCardGlobalPos: column index 12"), 1);
    EXPECT_EQ(CountErrors("TableauView.AddCard: column index 7"), 1);
    EXPECT_EQ(CountErrors("TableauView.RemoveCard: face-up column 1 is empty"), 1);
    EXPECT_EQ(CountErrors("TableauView.Flip: face-down column 0 is empty"), 1);
    EXPECT_EQ(CountErrors("TableauView.Flip: sort 4 out of range"), 1);
    EXPECT_EQ(CountErrors("TableauView.SetNeedRefreshPadding: column index -3"), 1);
    EXPECT_EQ(CountErrors("TableauView.OnAutoComplete: sort 1"), 1);
}

// A dragged card drops on the nearest overlapped column top; an empty column takes only a King.
TEST_F(TableauViewTest, TheDropSearchTakesTheNearestOverlappedPile) {
    Columns up, down;
    up[0] = {C(ESuit::Heart, 8)};
    up[1] = {C(ESuit::Club, 9)};
    up[2] = {C(ESuit::Spade, 10), C(ESuit::Heart, 9)};
    tableau->Init(up, down);
    auto dragged = CardHelper::CreateCard();
    GRoot::Instance().AddChild(dragged);
    auto placeOver = [&](int column, float dx, float dy) {
        const Vec2 at = ScreenPos(*tableau->GetFaceUpCards()[column].back());
        dragged->SetXY(at.x + dx, at.y + dy);
    };
    dragged->Init(C(ESuit::Diamond, 8), true);

    placeOver(1, 10, 30);
    auto target = tableau->TryGetBoardPosition({dragged});
    ASSERT_TRUE(target);
    EXPECT_EQ(*target, (BoardPosition{EArea::Tableau, 1, 0}));
    // Overlapping columns 0 and 1, nearer to 0.
    placeOver(0, 70, 5);
    target = tableau->TryGetBoardPosition({dragged});
    ASSERT_TRUE(target);
    EXPECT_EQ(target->Index, 0);
    placeOver(0, 90, 5);
    EXPECT_EQ(tableau->TryGetBoardPosition({dragged})->Index, 1);
    // The target of a column with cards names its newest card.
    placeOver(2, 0, 0);
    EXPECT_EQ(*tableau->TryGetBoardPosition({dragged}), (BoardPosition{EArea::Tableau, 2, 1}));

    // Over the empty column 5: only a King is offered its slot.
    const Vec2 slot = tableau->LocalToGlobal(tableau->GetCardBlockViews()[5]->XY());
    dragged->SetXY(slot.x + 20, slot.y + 20);
    EXPECT_FALSE(tableau->TryGetBoardPosition({dragged}));
    dragged->Init(C(ESuit::Diamond, 13), true);
    target = tableau->TryGetBoardPosition({dragged});
    ASSERT_TRUE(target);
    EXPECT_EQ(*target, (BoardPosition{EArea::Tableau, 5, 0}));

    // Far from everything: nothing.
    dragged->SetXY(0, 1900);
    EXPECT_FALSE(tableau->TryGetBoardPosition({dragged}));
}

TEST_F(TableauViewTest, NoCardOfTheDraggedRunIsItsTarget) {
    Columns up, down;
    up[3] = {C(ESuit::Heart, 8), C(ESuit::Club, 7)};
    tableau->Init(up, down);
    const auto& column = tableau->GetFaceUpCards()[3];
    EXPECT_FALSE(tableau->TryGetBoardPosition({column.back()}));
    // The run from the Eight carries the Seven along over itself.
    EXPECT_FALSE(tableau->TryGetBoardPosition(column));
}

TEST_F(TableauViewTest, StyleVisibilityAndClear) {
    Columns up, down;
    up[0] = {C(ESuit::Heart, 8)};
    down[0] = {C(ESuit::Club, 2)};
    tableau->Init(up, down);
    tableau->SetStyle(StyleMode::Night);
    for (const auto& slot : tableau->GetCardBlockViews()) EXPECT_EQ(slot->Icon(), "ui://Main/OptCard_End_night");
    auto face = tableau->GetFaceUpCards()[0][0];
    auto back = tableau->GetFaceDownCards()[0][0];
    EXPECT_EQ(face->GetChild("icon_front")->As<GLoader>()->Url(), "ui://Common/FrontHeart_Night_8");
    EXPECT_EQ(back->GetChild("icon_bg")->As<GLoader>()->Url(), "ui://Common/Game_ImgP_CardBack_night");
    tableau->SetAllCardsVisible(false);
    EXPECT_FALSE(face->Visible());
    EXPECT_FALSE(back->Visible());

    tableau->DoLight({C(ESuit::Heart, 8), C(ESuit::Club, 2)});
    EXPECT_EQ(face->GetController("IsShowLight")->SelectedPage(), "True");
    EXPECT_EQ(back->GetController("IsShowLight")->SelectedPage(), "False") << "only face-up cards light";

    const int lent = SceneObjectPool::Instance().LentCount();
    tableau->SetNeedRefreshPadding(0, true);
    tableau->Clear();
    EXPECT_EQ(SceneObjectPool::Instance().LentCount(), lent - 2);
    EXPECT_EQ(face->Parent(), nullptr);
    EXPECT_EQ(tableau->GetFaceUpCards().size(), 7u);
    EXPECT_TRUE(tableau->GetFaceUpCards()[0].empty());
    EXPECT_TRUE(tableau->GetFaceDownCards()[0].empty());
    tableau->TryRefreshPadding(0);
    EXPECT_FLOAT_EQ(tableau->CurPadding(0), 100) << "refresh flags cleared: the old spacing stays";
    EXPECT_TRUE(NoErrors());
}

TEST_F(TableauViewTest, AutoCompleteItemsTakeTheCardAndItsPlace) {
    Columns up, down;
    up[4] = {C(ESuit::Heart, 8), C(ESuit::Club, 7)};
    tableau->Init(up, down);
    CompleteAniItem item;
    tableau->OnAutoComplete(4, 1, item);
    EXPECT_EQ(item.Card, tableau->GetFaceUpCards()[4][1]);
    EXPECT_EQ(item.StartPos, tableau->GetCardGlobalPos(4, 1));
}

}  // namespace
