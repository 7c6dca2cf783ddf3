/*
 * Keeps the card views of the foundation piles together with the slots they stand on. The back of
 * a list is the pile's top card, and AddCard, RemoveCard and GetCard work at that end. Adding and
 * removing change the lists alone; the position and parent of the view are left to the caller or
 * an animation. Positions come from the slots, either in the area's own coordinates or on screen,
 * and TryGetBoardPosition compares a dragged card with those slots.
 */
#include "view/area/FoundationView.h"

#include "core/utils/UIKitUtils.h"
#include "platform/json/TextFormat.h"
#include "view/area/AreaIndex.h"
#include "view/card/CardBlockView.h"
#include "view/card/CardHelper.h"
#include "view/card/CardView.h"

using Managers::UI::Dialogs::Style::StyleConfig;
using Managers::UI::Dialogs::Style::StyleMode;

void FoundationView::InitUI() {
    _cardBlockViews.clear();
    // The result is stored even when it is null, so that index i keeps meaning item i; later code
    // checks for null.
    for (int i = 0; i < Count; ++i) _cardBlockViews.push_back(FindChild<CardBlockView>(platform::Format("item{0}", i)));
    for (auto& pile : _cardViews) pile.clear();
}

void FoundationView::Init(const std::array<std::vector<PokerCard>, Count>& foundations) {
    for (int i = 0; i < Count; ++i) {
        for (const PokerCard& card : foundations[i]) {
            auto view = CardHelper::CreateCard();
            // A view that cannot be created is skipped, leaving the pile with fewer views than
            // cards.
            if (!view) continue;
            AddChild(view);
            const platform::Vec2 pos = GetPos(i);
            view->SetXY(pos.x, pos.y);
            view->Init(card, true);
            _cardViews[i].push_back(view);
        }
    }
}

std::shared_ptr<CardView> FoundationView::GetCard(int index) const {
    if (!AreaIndex::Check("FoundationView.GetCard", "foundation index", index, Count)) return nullptr;
    const auto& pile = _cardViews[index];
    return pile.empty() ? nullptr : pile.back();
}

platform::Vec2 FoundationView::GetPos(int index) const {
    // Bounded by the slots and not by Count, because the list is empty until InitUI has run.
    if (!AreaIndex::Check("FoundationView.GetPos", "foundation index", index, _cardBlockViews.size())) return {};
    const auto& slot = _cardBlockViews[index];
    return slot ? slot->XY() : platform::Vec2{};
}

platform::Vec2 FoundationView::GetCardGlobalPos(int index) const {
    if (!AreaIndex::Check("FoundationView.GetCardGlobalPos", "foundation index", index, _cardBlockViews.size()))
        return {};
    const auto& slot = _cardBlockViews[index];
    // A missing slot yields the screen position of the area's own origin, not a zero point.
    return LocalToGlobal(slot ? slot->XY() : platform::Vec2{});
}

void FoundationView::AddCard(int index, const std::shared_ptr<CardView>& view) {
    if (!AreaIndex::Check("FoundationView.AddCard", "foundation index", index, Count)) return;
    _cardViews[index].push_back(view);
}

void FoundationView::RemoveCard(int index) {
    if (!AreaIndex::Check("FoundationView.RemoveCard", "foundation index", index, Count)) return;
    auto& pile = _cardViews[index];
    if (pile.empty()) {
        AreaIndex::Empty("FoundationView.RemoveCard", "foundation", index);
        return;
    }
    pile.pop_back();
}

// Searches whole piles, not just their tops, so a covered card that matches is highlighted too.
void FoundationView::DoLight(const std::vector<PokerCard>& lightCards) {
    for (const auto& pile : _cardViews)
        for (const auto& view : pile)
            for (const PokerCard& card : lightCards)
                if (view && view->GetPokerCard() == card) view->ShortHighlight();
}

void FoundationView::SetStyle(StyleMode style) {
    const std::string& mark = StyleConfig::Get(StyleConfig::AWatermarkDictionary, style);
    for (const auto& slot : _cardBlockViews)
        if (slot) slot->SetIcon(mark);
    for (const auto& pile : _cardViews)
        for (const auto& view : pile)
            if (view) view->SetStyle(style);
}

void FoundationView::SetAllCardsVisible(bool visible) {
    for (const auto& pile : _cardViews)
        for (const auto& view : pile)
            if (view) view->SetVisible(visible);
}

void FoundationView::RefreshCardPosition() {
    for (int i = 0; i < Count; ++i) {
        const platform::Vec2 pos = GetPos(i);
        // A card in the air is placed when it lands.
        for (const auto& view : _cardViews[i])
            if (view && view->Parent() == this) view->SetXY(pos.x, pos.y);
    }
}

void FoundationView::Clear() {
    for (auto& pile : _cardViews) {
        for (const auto& view : pile) {
            if (!view) continue;
            // A view in flight belongs to another parent; it is released here all the same.
            if (view->Parent() == this) RemoveChild(view.get());
            CardHelper::ReleaseCard(view);
        }
        pile.clear();
    }
}

// Picks the overlapping slot with the smallest distance. If slots 1 and 2 overlap at distances 40
// and 25, slot 1 is taken first and then replaced by slot 2; on a tie the lower index stays, and
// without an overlap the result is empty.
std::optional<BoardPosition> FoundationView::TryGetBoardPosition(const CardView& dragged) const {
    std::optional<BoardPosition> best;
    float bestDistance = 0;
    for (int i = 0; i < static_cast<int>(_cardBlockViews.size()); ++i) {
        const auto& slot = _cardBlockViews[i];
        if (!slot) continue;
        float distance = 0;
        if (!Utils::UIKitUtils::AreElementsIntersecting(dragged, *slot, distance)) continue;
        if (!best || distance < bestDistance) {
            best = BoardPosition{EArea::Fundamental, i, 0};
            bestDistance = distance;
        }
    }
    return best;
}
