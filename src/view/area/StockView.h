/*
 * Declares the component that shows the stock and waste and keeps the views belonging to them.
 * Draw and UndoDraw take a read-only result of a move plus two animation records passed by
 * non-const reference, so the caller supplies the records and can read them back after the call.
 * Places come in two forms: the private local ones are relative to the inner deal component, the
 * public ones are for the screen, with DealComToGlobal between them. The number of cards left is a
 * plain integer, held apart from the view lists.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/card/PokerCard.h"
#include "core/style/StyleConfig.h"
#include "platform/gui/GComponent.h"
#include "view/anim/AniData.h"

namespace platform {
class Controller;
class GButton;
class GObject;
}  // namespace platform

class CardView;
class DrawRet;
struct UndoDraw;

// The stock, shown as one face-down card, and the waste fanned over three slots ("DealArea").
class StockView : public platform::GComponent {
public:
    void InitUI(std::shared_ptr<platform::GObject> remainingLabel);
    void Init(const std::vector<PokerCard>& stock, const std::vector<PokerCard>& waste);
    void RefreshStockCount();
    void SetShowCardCount(bool show);
    void SubStockCount();
    void ShowEmptyHint();
    void HideEmptyHint();
    // Depth 0 (newest) on slot 2, depth 1 on slot 1, any other depth on slot 0; screen coordinates.
    platform::Vec2 GetWastesPos(int depth) const;
    platform::Vec2 GetCardGlobalPos() const;
    platform::Vec2 GetCardEmptyGlobalPos() const;
    std::shared_ptr<CardView> GetCard() const;
    std::shared_ptr<CardView> GetStockCard() const;
    void AddCard(const std::shared_ptr<CardView>& view);
    void RemoveCard();
    void DoLight(const std::vector<PokerCard>& lightCards);
    void SetStyle(Managers::UI::Dialogs::Style::StyleMode style);
    void SetAllCardsVisible(bool visible);
    void RefreshCardPosition();
    void Clear();

    void Draw(const DrawRet& ret, DrawAniData& draw, DrawMoveAniData& shift);
    // The leading :: is needed, because inside this class the plain name UndoDraw means this
    // method and not the struct.
    void UndoDraw(const ::UndoDraw& ret, DrawAniData& draw, DrawMoveAniData& shift);
    void DrawMoveLeft(DrawMoveAniData& shift);
    void DrawMoveRight(DrawMoveAniData& shift);
    void OnAutoComplete(int index, int sort, const std::vector<PokerCard>& stockCards, CompleteAniItem& item);

    // A reference to the live list, not a copy: it changes as the waste changes, so copy it before
    // a loop that may add or remove cards.
    const CardViewList& GetWastesCardList() const { return _wastes; }
    std::shared_ptr<platform::GComponent> GetParent() const { return _dealCom; }
    std::shared_ptr<platform::GButton> GetEmptyPoker() const { return _emptyPoker; }
    // The empty-stock button, where the stock card stands.
    std::shared_ptr<platform::GButton> GetStockPos() const { return _emptyPoker; }
    // Reads the counter and not the size of a view list, since the stock is drawn as one card
    // however many it holds.
    int StockCount() const { return _curStockCount; }
    bool ShowCardNum() const { return _showCardNum; }
    const CardViewList& GetStockTempCards() const { return _stockTemp; }

private:
    void ShiftNewestTwo(DrawMoveAniData& shift, int newestDepth);
    void CheckDrawOnAutoComplete(const std::shared_ptr<CardView>& view, CompleteAniItem& item);
    // In the coordinates of "DealAreaCom", the parent of every stock and waste view.
    platform::Vec2 EmptyLocalPos() const;
    platform::Vec2 WastesLocalPos(int depth) const;
    platform::Vec2 DealComToGlobal(platform::Vec2 local) const;
    std::shared_ptr<CardView> NewCardAt(PokerCard card, bool isFront, platform::Vec2 local);
    void ReleaseView(const std::shared_ptr<CardView>& view);

    std::shared_ptr<platform::GObject> _remainingLabel;
    std::shared_ptr<platform::GButton> _emptyPoker;
    std::vector<std::shared_ptr<platform::GObject>> _cardPosList;
    std::shared_ptr<platform::GComponent> _dealCom;
    int _curStockCount = 0;
    std::shared_ptr<CardView> _stockCard;
    CardViewList _wastes;
    // A plain pointer beside shared ones: it does not keep the controller alive, and it is null
    // until set.
    platform::Controller* _emptyControllerIsShowLight = nullptr;
    bool _showCardNum = true;
    CardViewList _wastesTemp;
    CardViewList _stockTemp;
};
