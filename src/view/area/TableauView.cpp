/*
 * Holds the views of the tableau columns, each as a face-down list followed by a face-up list, and
 * works out how far apart they lie. Adding, removing and flipping change only the lists; views get
 * their places when RefreshPadding computes a spacing, stores it and applies it. Flight targets
 * are read from that stored spacing, so it has to be refreshed after a change for targets and
 * views to agree. Dropping a dragged run is answered by comparing it with the end of each column.
 */
#include "view/area/TableauView.h"

#include <algorithm>

#include "core/card/ERank.h"
#include "core/utils/UIKitUtils.h"
#include "game/deal/GameUIConst.h"
#include "platform/engine/Log.h"
#include "platform/json/TextFormat.h"
#include "view/area/AreaIndex.h"
#include "view/card/CardBlockView.h"
#include "view/card/CardHelper.h"
#include "view/card/CardView.h"

using Managers::UI::Dialogs::Style::StyleConfig;
using Managers::UI::Dialogs::Style::StyleMode;

// Replaces the column lists without releasing views, which is the work of Clear. The stored
// spacings go too, so CurPadding gives 0 until the next refresh.
void TableauView::InitUI(std::shared_ptr<platform::GObject> bottomCom) {
    _bottomCom = std::move(bottomCom);
    _cardBlockViews.clear();
    for (int i = 0; i < ColumnCount; ++i)
        _cardBlockViews.push_back(FindChild<CardBlockView>(platform::Format("item{0}", i)));
    _faceUpCards.assign(ColumnCount, {});
    _faceDownCards.assign(ColumnCount, {});
    _curPadding.clear();
    _isNeedRefreshPadding.clear();
}

platform::Vec2 TableauView::SlotPos(int index) const {
    if (index < 0 || index >= static_cast<int>(_cardBlockViews.size()) || !_cardBlockViews[index]) return {};
    return _cardBlockViews[index]->XY();
}

bool TableauView::CheckColumn(const char* call, int index) const {
    return AreaIndex::Check(call, "column index", index, ColumnCount);
}

std::shared_ptr<CardView> TableauView::NewCard(PokerCard card, bool isFront) {
    auto view = CardHelper::CreateCard();
    if (!view) return nullptr;
    AddChild(view);
    view->Init(card, isFront);
    return view;
}

// Face-down views are added first, which puts them before the face-up ones in child order. NewCard
// gives no position, so the padding pass comes last, when the counts it depends on are complete.
void TableauView::Init(const std::array<std::vector<PokerCard>, ColumnCount>& faceUp,
                       const std::array<std::vector<PokerCard>, ColumnCount>& faceDown) {
    for (int i = 0; i < ColumnCount; ++i)
        for (const PokerCard& card : faceDown[i])
            if (auto view = NewCard(card, false)) _faceDownCards[i].push_back(view);
    for (int i = 0; i < ColumnCount; ++i)
        for (const PokerCard& card : faceUp[i])
            if (auto view = NewCard(card, true)) _faceUpCards[i].push_back(view);
    RefreshAllPadding();
}

CardViewList TableauView::GetCard(int index, int sort) const {
    if (!CheckColumn("TableauView.GetCard", index)) return {};
    const auto& column = _faceUpCards[index];
    if (!AreaIndex::Check("TableauView.GetCard", "sort", sort, column.size())) return {};
    return CardViewList(column.begin() + sort, column.end());
}

// Uses the same formula as SetPadding and must stay equal to it, or cards would jump when a flight
// ends. With two face-down cards and sort 3 the offset is two closed paddings plus three current
// spacings. Sort is not held to the column's size, so the place after the last card can be asked
// for as well.
platform::Vec2 TableauView::GetCardGlobalPos(int index, int sort) const {
    if (!CheckColumn("TableauView.GetCardGlobalPos", index)) return {};
    const platform::Vec2 slot = SlotPos(index);
    const float closed = GameUIConst::CARD_CLOSE_PADDING * static_cast<float>(_faceDownCards[index].size());
    return LocalToGlobal({slot.x, slot.y + CurPadding(index) * static_cast<float>(sort) + closed});
}

void TableauView::AddCard(int index, const std::shared_ptr<CardView>& view) {
    if (!CheckColumn("TableauView.AddCard", index)) return;
    _faceUpCards[index].push_back(view);
}

// Takes the last face-up view out of the list and leaves the view itself alone, still a child and
// not returned to the pool.
void TableauView::RemoveCard(int index) {
    if (!CheckColumn("TableauView.RemoveCard", index)) return;
    auto& column = _faceUpCards[index];
    if (column.empty()) {
        AreaIndex::Empty("TableauView.RemoveCard", "face-up column", index);
        return;
    }
    column.pop_back();
}

// Moves one view between the two lists of a column, without turning its face or placing it.
// Upwards it takes the last face-down card and ignores sort; downwards it takes the face-up card
// at sort. From face-down A B C and no face-up cards, a flip up leaves A B and C, and a flip down
// with sort 0 restores the start.
void TableauView::Flip(int index, int sort, bool up) {
    if (!CheckColumn("TableauView.Flip", index)) return;
    auto& faceUp = _faceUpCards[index];
    auto& faceDown = _faceDownCards[index];
    if (up) {
        if (faceDown.empty()) {
            AreaIndex::Empty("TableauView.Flip", "face-down column", index);
            return;
        }
        faceUp.push_back(faceDown.back());
        faceDown.pop_back();
    } else {
        if (!AreaIndex::Check("TableauView.Flip", "sort", sort, faceUp.size())) return;
        // The reference is copied before the erase, which would otherwise drop it from the column
        // first.
        faceDown.push_back(faceUp[sort]);
        faceUp.erase(faceUp.begin() + sort);
    }
}

std::shared_ptr<CardView> TableauView::GetFlipOnCard(int index) const {
    if (!CheckColumn("TableauView.GetFlipOnCard", index)) return nullptr;
    const auto& column = _faceDownCards[index];
    return column.empty() ? nullptr : column.back();
}

std::shared_ptr<CardView> TableauView::GetFlipOffCard(int index) const {
    if (!CheckColumn("TableauView.GetFlipOffCard", index)) return nullptr;
    const auto& column = _faceUpCards[index];
    return column.empty() ? nullptr : column.back();
}

// Marks a column whose spacing is to be recomputed later, by TryRefreshPadding, instead of at
// once.
void TableauView::SetNeedRefreshPadding(int index, bool need) {
    if (!CheckColumn("TableauView.SetNeedRefreshPadding", index)) return;
    _isNeedRefreshPadding[index] = need;
}

void TableauView::TryRefreshPadding(int index) {
    if (!CheckColumn("TableauView.TryRefreshPadding", index)) return;
    auto it = _isNeedRefreshPadding.find(index);
    if (it == _isNeedRefreshPadding.end() || !it->second) return;
    // The mark is used up before the refresh, so one request leads to one refresh and further
    // calls do nothing until it is set again.
    it->second = false;
    RefreshPadding(index);
}

void TableauView::RefreshPadding(int index) {
    if (!CheckColumn("TableauView.RefreshPadding", index)) return;
    const float spacing =
        GetPaddingOffset(static_cast<int>(_faceDownCards[index].size()), static_cast<int>(_faceUpCards[index].size()));
    // Stored as well as applied, because GetCardGlobalPos has to find the spacing the cards really
    // have.
    _curPadding[index] = spacing;
    SetPadding(index, spacing);
}

void TableauView::RefreshAllPadding() {
    for (int i = 0; i < ColumnCount; ++i) RefreshPadding(i);
}

// Does not check the index itself; RefreshPadding has done so. Face-down cards use the fixed
// closed padding, and the face-up ones start below all of them.
void TableauView::SetPadding(int index, float padding) {
    const platform::Vec2 slot = SlotPos(index);
    const auto& faceDown = _faceDownCards[index];
    for (size_t k = 0; k < faceDown.size(); ++k)
        if (faceDown[k]) faceDown[k]->SetXY(slot.x, slot.y + GameUIConst::CARD_CLOSE_PADDING * static_cast<float>(k));
    const float closed = GameUIConst::CARD_CLOSE_PADDING * static_cast<float>(faceDown.size());
    const auto& faceUp = _faceUpCards[index];
    for (size_t k = 0; k < faceUp.size(); ++k)
        if (faceUp[k]) faceUp[k]->SetXY(slot.x, slot.y + padding * static_cast<float>(k) + closed);
}

// Shares the height left for one full card among the gaps between face-up cards, then keeps the
// result between the closed and the normal padding. With a bottom at 1231, a card height of 231,
// no face-down cards and 11 face-up ones, 1000 over 10 gaps gives 100 before the limits apply.
float TableauView::GetPaddingOffset(int closeLen, int frontLen) const {
    float s = GetBottomY() - _cardHeight;
    if (closeLen > 0) s -= GameUIConst::CARD_CLOSE_PADDING * static_cast<float>(closeLen);
    // There is one gap fewer than cards. With one card or none there is no gap, and the test also
    // avoids a division by zero.
    if (frontLen > 1) s /= static_cast<float>(frontLen - 1);
    // Also catches a negative rest, when the face-down cards alone use up the height. Cards then
    // run past the bottom but stay apart.
    if (s < GameUIConst::CARD_CLOSE_PADDING) return GameUIConst::CARD_CLOSE_PADDING;
    return std::min(s, GameUIConst::CARD_PADDING);
}

// The bottom component may have another parent, so its place goes through screen coordinates into
// this area's own. Its height is added because the limit is its lower edge. Without it the area's
// own height counts.
float TableauView::GetBottomY() const {
    if (!_bottomCom) return Height();
    const platform::Vec2 screen = _bottomCom->LocalToGlobal({0, 0});
    return GlobalToLocal(screen).y + _bottomCom->Height();
}

float TableauView::CurPadding(int index) const {
    auto it = _curPadding.find(index);
    return it == _curPadding.end() ? 0.0f : it->second;
}

void TableauView::DoLight(const std::vector<PokerCard>& lightCards) {
    for (const auto& column : _faceUpCards)
        for (const auto& view : column)
            for (const PokerCard& card : lightCards)
                if (view && view->GetPokerCard() == card) view->ShortHighlight();
}

void TableauView::SetStyle(StyleMode style) {
    const std::string& mark = StyleConfig::Get(StyleConfig::KWaterMarkBgDictionary, style);
    for (const auto& slot : _cardBlockViews)
        if (slot) slot->SetIcon(mark);
    for (const auto* columns : {&_faceUpCards, &_faceDownCards})
        for (const auto& column : *columns)
            for (const auto& view : column)
                if (view) view->SetStyle(style);
}

void TableauView::SetAllCardsVisible(bool visible) {
    for (const auto* columns : {&_faceUpCards, &_faceDownCards})
        for (const auto& column : *columns)
            for (const auto& view : column)
                if (view) view->SetVisible(visible);
}

// Gives all views back to the pool and empties the inner lists only, so the outer ones keep their
// seven columns and indexing stays valid. A view that is in flight under another parent is
// released without being detached here.
void TableauView::Clear() {
    auto release = [this](CardColumns& columns) {
        for (auto& column : columns) {
            for (const auto& view : column) {
                if (!view) continue;
                if (view->Parent() == this) RemoveChild(view.get());
                CardHelper::ReleaseCard(view);
            }
            column.clear();
        }
    };
    release(_faceUpCards);
    // A refresh asked for before the clear must not run on the next deal.
    _isNeedRefreshPadding.clear();
    release(_faceDownCards);
}

// Reads the column without changing it, so sort refers to the list as it stands at the call. A
// failed check leaves item untouched.
void TableauView::OnAutoComplete(int index, int sort, CompleteAniItem& item) {
    if (!CheckColumn("TableauView.OnAutoComplete", index)) return;
    const auto& column = _faceUpCards[index];
    if (!AreaIndex::Check("TableauView.OnAutoComplete", "sort", sort, column.size())) return;
    item.Card = column[sort];
    if (item.Card) item.StartPos = CardHelper::GetGlobalPos(*item.Card);
}

// Finds the column whose last card, or empty slot, overlaps the touched card at the smallest
// distance. Apart from letting just a king onto an empty column it checks no game rules, so the
// caller still has to judge the move.
std::optional<BoardPosition> TableauView::TryGetBoardPosition(const CardViewList& dragged) const {
    if (dragged.empty() || !dragged.front()) return std::nullopt;
    const CardView& touched = *dragged.front();
    std::optional<BoardPosition> best;
    float bestDistance = 0;
    const bool isKing = touched.GetPokerCard().Rank == ERank::King;
    for (int i = 0; i < ColumnCount; ++i) {
        const auto& column = _faceUpCards[i];
        const platform::GObject* offer = nullptr;
        BoardPosition target{EArea::Tableau, i, 0};
        if (!column.empty()) {
            // The run's own cards travel with it, right under the touched card.
            if (!column.back() || std::find(dragged.begin(), dragged.end(), column.back()) != dragged.end()) continue;
            offer = column.back().get();
            // The position names the card dropped on, not the place after it: four face-up cards
            // give 3. An empty column keeps the 0 set above.
            target.Sort = static_cast<int>(column.size()) - 1;
        } else {
            if (!isKing || i >= static_cast<int>(_cardBlockViews.size()) || !_cardBlockViews[i]) continue;
            offer = _cardBlockViews[i].get();
        }
        float distance = 0;
        if (!Utils::UIKitUtils::AreElementsIntersecting(touched, *offer, distance)) continue;
        // The comparison is strict, so the lower column wins a tie: distances 40, 15 and 15 choose
        // the second. The starting 0 is never compared, because the first hit is taken without it.
        if (!best || distance < bestDistance) {
            best = target;
            bestDistance = distance;
        }
    }
    return best;
}
