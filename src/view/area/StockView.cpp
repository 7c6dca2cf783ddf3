/*
 * Keeps the card views of the stock and the waste in step with game results, and fills the records
 * that describe the matching flights. The stock is one face-down view plus a count, while the
 * waste is a list of views with the newest at the back. InitUI finds the slots that later calls
 * measure from, so it has to run before Init. Views are placed in the deal component's own
 * coordinates, but flight targets are global. Draw and UndoDraw change the lists at once and leave
 * the movement to whoever plays the records.
 */
#include "view/area/StockView.h"

#include <algorithm>

#include "rules/DrawRet.h"
#include "rules/UndoRet.h"
#include "platform/engine/Log.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GButton.h"
#include "platform/json/TextFormat.h"
#include "view/area/AreaIndex.h"
#include "view/card/CardHelper.h"
#include "view/card/CardView.h"

using Managers::UI::Dialogs::Style::StyleConfig;
using Managers::UI::Dialogs::Style::StyleMode;

void StockView::InitUI(std::shared_ptr<platform::GObject> remainingLabel) {
    _remainingLabel = std::move(remainingLabel);
    _dealCom = FindChild<platform::GComponent>("DealAreaCom");
    _emptyPoker = FindChild<platform::GButton>("DealAreaCom.btnEmpty");
    _cardPosList.clear();
    for (int i = 0; i < 3; ++i)
        _cardPosList.push_back(FindChild<platform::GObject>(platform::Format("DealAreaCom.item{0}", i)));
    _emptyControllerIsShowLight = _emptyPoker ? _emptyPoker->GetController("IsShowLight") : nullptr;
    _wastes.clear();
    _wastesTemp.clear();
    _stockTemp.clear();
}

platform::Vec2 StockView::EmptyLocalPos() const { return _emptyPoker ? _emptyPoker->XY() : platform::Vec2{}; }

// Depth counts back from the newest waste card. Only three slots exist, so everything from depth 2
// on shares slot 0: with five cards the depths 4, 3, 2, 1, 0 give slots 0, 0, 0, 1, 2. A missing
// slot gives the origin.
platform::Vec2 StockView::WastesLocalPos(int depth) const {
    const int slot = depth == 0 ? 2 : depth == 1 ? 1 : 0;
    if (slot >= static_cast<int>(_cardPosList.size()) || !_cardPosList[slot]) return {};
    return _cardPosList[slot]->XY();
}

platform::Vec2 StockView::DealComToGlobal(platform::Vec2 local) const {
    return _dealCom ? _dealCom->LocalToGlobal(local) : LocalToGlobal(local);
}

// The position is local to the deal component, which becomes the parent first. Returns null when
// no view can be had, so callers have to test the result.
std::shared_ptr<CardView> StockView::NewCardAt(PokerCard card, bool isFront, platform::Vec2 local) {
    auto view = CardHelper::CreateCard();
    if (!view) return nullptr;
    if (_dealCom) _dealCom->AddChild(view);
    view->SetXY(local.x, local.y);
    view->Init(card, isFront);
    return view;
}

// Appends to the waste without emptying it, so an earlier deal must have gone through Clear. The
// stock view is made even for an empty stock, because later draws and undos only show or hide it.
void StockView::Init(const std::vector<PokerCard>& stock, const std::vector<PokerCard>& waste) {
    _curStockCount = static_cast<int>(stock.size());
    _stockCard = NewCardAt(PokerCard::EmptyCard, false, EmptyLocalPos());
    const int count = static_cast<int>(waste.size());
    // The list runs oldest first, so the depth is the distance from the end: of three cards, i = 0
    // gets depth 2 and i = 2 gets depth 0.
    for (int i = 0; i < count; ++i)
        if (auto view = NewCardAt(waste[i], true, WastesLocalPos(count - 1 - i))) _wastes.push_back(view);
    RefreshStockCount();
}

// The one place that ties the stock view and the label to the count. Code that changes
// _curStockCount has to call it afterwards, or the table shows the old state.
void StockView::RefreshStockCount() {
    if (_stockCard) _stockCard->SetVisible(_curStockCount > 0);
    if (_remainingLabel) {
        _remainingLabel->SetVisible(_showCardNum && _curStockCount > 0);
        _remainingLabel->SetText(std::to_string(_curStockCount));
    }
}

void StockView::SetShowCardCount(bool show) {
    _showCardNum = show;
    if (_remainingLabel) _remainingLabel->SetVisible(_showCardNum && _curStockCount > 0);
}

void StockView::SubStockCount() {
    --_curStockCount;
    RefreshStockCount();
}

void StockView::ShowEmptyHint() {
    if (_emptyControllerIsShowLight) _emptyControllerIsShowLight->SetSelectedPage("True");
}

void StockView::HideEmptyHint() {
    if (_emptyControllerIsShowLight) _emptyControllerIsShowLight->SetSelectedPage("False");
}

platform::Vec2 StockView::GetWastesPos(int depth) const { return DealComToGlobal(WastesLocalPos(depth)); }

platform::Vec2 StockView::GetCardGlobalPos() const { return DealComToGlobal(WastesLocalPos(0)); }

platform::Vec2 StockView::GetCardEmptyGlobalPos() const { return DealComToGlobal(EmptyLocalPos()); }

std::shared_ptr<CardView> StockView::GetCard() const { return _wastes.empty() ? nullptr : _wastes.back(); }

// A hidden stock view counts as no stock card, so callers get null once the count has reached
// zero.
std::shared_ptr<CardView> StockView::GetStockCard() const {
    return _stockCard && _stockCard->Visible() ? _stockCard : nullptr;
}

void StockView::AddCard(const std::shared_ptr<CardView>& view) { _wastes.push_back(view); }

// Only the list entry goes. The view is neither released nor taken from its parent, so a caller
// that still needs it fetches it with GetCard first.
void StockView::RemoveCard() {
    if (_wastes.empty()) {
        platform::Log::Error("StockView.RemoveCard: the waste is empty");
        return;
    }
    _wastes.pop_back();
}

void StockView::DoLight(const std::vector<PokerCard>& lightCards) {
    for (const auto& view : _wastes)
        for (const PokerCard& card : lightCards)
            if (view && view->GetPokerCard() == card) view->ShortHighlight();
}

void StockView::SetStyle(StyleMode style) {
    if (_emptyPoker) _emptyPoker->SetIcon(StyleConfig::Get(StyleConfig::LicensingBackBgDictionary, style));
    if (_stockCard) _stockCard->SetStyle(style);
    for (const auto& view : _wastes)
        if (view) view->SetStyle(style);
}

void StockView::SetAllCardsVisible(bool visible) {
    for (const auto& view : _wastes)
        if (view) view->SetVisible(visible);
    // Stock cards made for auto-complete are in no other list here. The stock view itself is left
    // out because its visibility follows the count.
    for (const auto& view : _stockTemp)
        if (view) view->SetVisible(visible);
}

void StockView::RefreshCardPosition() {
    // A card away from its pile (in the air, or flown to a foundation) is not placed here.
    const auto atHome = [this](const std::shared_ptr<CardView>& view) {
        return view && view->Parent() == GetParent().get();
    };
    if (atHome(_stockCard)) {
        const platform::Vec2 pos = EmptyLocalPos();
        _stockCard->SetXY(pos.x, pos.y);
    }
    const int count = static_cast<int>(_wastes.size());
    for (int i = 0; i < count; ++i) {
        if (!atHome(_wastes[i])) continue;
        const platform::Vec2 pos = WastesLocalPos(count - 1 - i);
        _wastes[i]->SetXY(pos.x, pos.y);
    }
}

// A view in flight may hang under another parent, so it is detached only when the deal component
// holds it. It goes back to the pool either way.
void StockView::ReleaseView(const std::shared_ptr<CardView>& view) {
    if (!view) return;
    if (_dealCom && view->Parent() == _dealCom.get()) _dealCom->RemoveChild(view.get());
    CardHelper::ReleaseCard(view);
}

void StockView::Clear() {
    ReleaseView(_stockCard);
    _stockCard = nullptr;
    for (const auto& view : _wastes) ReleaseView(view);
    for (const auto& view : _stockTemp) ReleaseView(view);
    _wastes.clear();
    // This list holds second references to waste views, so it is emptied without a release;
    // otherwise the same view would reach the pool twice.
    _wastesTemp.clear();
    _stockTemp.clear();
}

// Takes the new stock count from the result, then either sends the whole waste back to the stock
// or brings new cards onto the waste. The flights are described in draw for the cards that change
// pile and in shift for the waste cards that make room.
void StockView::Draw(const DrawRet& ret, DrawAniData& draw, DrawMoveAniData& shift) {
    _curStockCount = ret.StockRemindCount;
    if (ret.IsFullFlip) {
        draw.Parent = _dealCom;
        draw.Cards = _wastes;
        draw.IsMoveBack = true;
        draw.MoveBackPos = GetCardEmptyGlobalPos();
        draw.StockCard = _stockCard;
        // The stock view is put on the newest waste slot as the start of the turn back, and the
        // record carries it along with the waste views.
        if (_stockCard) {
            const platform::Vec2 slot = WastesLocalPos(0);
            _stockCard->SetXY(slot.x, slot.y);
            _stockCard->SetVisible(true);
        }
        for (const auto& view : _wastes)
            if (view) view->SetFront(false);
        // After this the record holds the views in place of the waste list. They are not released
        // here, so the receiver of the record has to see to that.
        _wastes.clear();
    } else {
        draw.Parent = _dealCom;
        // Has to run before the new cards are pushed, since it picks the last two entries of
        // _wastes. With waste A B C and one card D drawn, B goes to depth 2, C to depth 1 and D to
        // depth 0.
        DrawMoveLeft(shift);
        const int n = static_cast<int>(ret.DrawCards.size());
        for (int k = 0; k < n; ++k) {
            auto view = NewCardAt(ret.DrawCards[k], true, EmptyLocalPos());
            // A card without a view is left out of both record lists, which keeps each card and
            // its target at the same index.
            if (!view) continue;
            draw.Cards.push_back(view);
            draw.TargetPosList.push_back(GetWastesPos(n - 1 - k));
            _wastes.push_back(view);
        }
        if (_curStockCount == 0 && _stockCard) _stockCard->SetVisible(false);
    }
    RefreshStockCount();
}

// Reverses Draw. The parameter type needs the leading colons because inside the class the plain
// name means this method.
void StockView::UndoDraw(const ::UndoDraw& ret, DrawAniData& draw, DrawMoveAniData& shift) {
    _curStockCount = ret.StockRemindCount;
    RefreshStockCount();
    if (ret.IsFlipAll) {
        draw.Parent = _dealCom;
        if (!ret.Wastes) return;
        const int count = static_cast<int>(ret.Wastes->size());
        for (int i = 0; i < count; ++i) {
            // The full flip gave the old views away, so the waste is rebuilt with new ones that
            // start at the stock's place and fly out. No waste card shifts in this case.
            auto view = NewCardAt((*ret.Wastes)[i], true, EmptyLocalPos());
            if (!view) continue;
            _wastes.push_back(view);
            draw.Cards.push_back(view);
            draw.TargetPosList.push_back(GetWastesPos(count - 1 - i));
        }
        return;
    }
    // Cards leave newest first, so the record lists them in the reverse of the order they were
    // drawn. A waste that runs short ends the loop, and the cards already taken still fly.
    for (int k = 0; k < ret.DrawCount; ++k) {
        if (_wastes.empty()) {
            platform::Log::Error("StockView.UndoDraw: the waste holds " + std::to_string(k) + " of the " +
                                 std::to_string(ret.DrawCount) + " cards to put back");
            break;
        }
        auto view = _wastes.back();
        _wastes.pop_back();
        if (view) view->SetFront(false);
        draw.Cards.push_back(view);
        draw.TargetPosList.push_back(GetCardEmptyGlobalPos());
    }
    // Has to follow the removal, so that the last two entries are the cards that stay. With waste
    // A B C D and one card undone, B moves to depth 1 and C to depth 0.
    DrawMoveRight(shift);
}

// Before cards join the waste its newest two views move one slot left (the newest to depth 1).
void StockView::DrawMoveLeft(DrawMoveAniData& shift) { ShiftNewestTwo(shift, 1); }

// After cards left the waste its newest two views move back right (the newest to depth 0).
void StockView::DrawMoveRight(DrawMoveAniData& shift) { ShiftNewestTwo(shift, 0); }

// Fills the record with the older card first and its target at the same index. One card gives one
// entry, and an empty waste leaves just the parent set.
void StockView::ShiftNewestTwo(DrawMoveAniData& shift, int newestDepth) {
    shift.Parent = _dealCom;
    const int w = static_cast<int>(_wastes.size());
    auto add = [&](int index, int slotDepth) {
        shift.Cards.push_back(_wastes[index]);
        shift.TargetPosList.push_back(GetWastesPos(slotDepth));
    };
    if (w >= 2) add(w - 2, newestDepth + 1);
    if (w >= 1) add(w - 1, newestDepth);
}

// Index 0 means the waste and any other index the stock; sort is a position in the matching list.
// The waste list is not shortened here, so sort keeps counting in the full waste across calls. A
// failed check leaves item without a card.
void StockView::OnAutoComplete(int index, int sort, const std::vector<PokerCard>& stockCards, CompleteAniItem& item) {
    std::shared_ptr<CardView> view;
    if (index != 0) {
        if (!AreaIndex::Check("StockView.OnAutoComplete", "stock card", sort, stockCards.size())) return;
        view = NewCardAt(stockCards[sort], true, EmptyLocalPos());
        if (!view) return;
        // The new card waits under the stock card until its flight takes it.
        if (_stockCard && _dealCom && _stockCard->Parent() == _dealCom.get())
            _dealCom->SetChildIndex(_stockCard.get(), _dealCom->NumChildren() - 1);
        _stockTemp.push_back(view);
        item.Card = view;
    } else {
        if (!AreaIndex::Check("StockView.OnAutoComplete", "waste card", sort, _wastes.size())) return;
        view = _wastes[sort];
        item.Card = view;
        CheckDrawOnAutoComplete(view, item);
    }
    if (view) item.StartPos = CardHelper::GetGlobalPos(*view);
}

// Plays the removals ahead on a copy, because _wastes keeps its cards while the flights are being
// planned. The copy is taken on the first call and loses one card per call.
void StockView::CheckDrawOnAutoComplete(const std::shared_ptr<CardView>& view, CompleteAniItem& item) {
    if (_wastesTemp.empty()) _wastesTemp = _wastes;
    auto it = std::find(_wastesTemp.begin(), _wastesTemp.end(), view);
    if (it == _wastesTemp.end()) {
        platform::Log::Error("StockView.CheckDrawOnAutoComplete: the card is not in the waste");
        return;
    }
    const int a = static_cast<int>(it - _wastesTemp.begin());
    _wastesTemp.erase(it);
    const int remaining = static_cast<int>(_wastesTemp.size());
    // With two or more newer cards above it, the leaving card shared slot 0 and the newest two
    // keep their places. In A B C D, taking B gives a = 1 and remaining = 3, so nothing moves;
    // taking C gives a = 2, so B goes to depth 1 and D stays at depth 0.
    if (a < remaining - 1) return;
    item.IsNeedDrawMove = true;
    item.Draw = std::make_shared<DrawAniData>();
    item.Draw->Parent = _dealCom;
    if (remaining == 1) {
        item.Draw->Cards.push_back(_wastesTemp[0]);
        item.Draw->TargetPosList.push_back(GetWastesPos(0));
    } else if (remaining >= 2) {
        item.Draw->Cards.push_back(_wastesTemp[remaining - 2]);
        item.Draw->TargetPosList.push_back(GetWastesPos(1));
        item.Draw->Cards.push_back(_wastesTemp[remaining - 1]);
        item.Draw->TargetPosList.push_back(GetWastesPos(0));
    }
}
