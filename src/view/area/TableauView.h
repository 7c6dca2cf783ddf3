#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/card/BoardPosition.h"
#include "core/card/PokerCard.h"
#include "core/style/StyleConfig.h"
#include "platform/gui/GComponent.h"
#include "view/anim/AniData.h"

class CardBlockView;
class CardView;

// The seven columns ("PlayingArea"). Lists run deepest card first.
class TableauView : public platform::GComponent {
public:
    static constexpr int ColumnCount = 7;
    // Shared by all instances and open to change at run time. GetPaddingOffset takes it off the
    // available height, so a new value shows after the next padding refresh.
    static inline float _cardHeight = 231;

    void InitUI(std::shared_ptr<platform::GObject> bottomCom);
    void Init(const std::array<std::vector<PokerCard>, ColumnCount>& faceUp,
              const std::array<std::vector<PokerCard>, ColumnCount>& faceDown);
    // A new list of the face-up views of the column from sort to the end.
    CardViewList GetCard(int index, int sort) const;
    platform::Vec2 GetCardGlobalPos(int index, int sort) const;
    void AddCard(int index, const std::shared_ptr<CardView>& view);
    void RemoveCard(int index);
    void Flip(int index, int sort, bool up);
    std::shared_ptr<CardView> GetFlipOnCard(int index) const;
    std::shared_ptr<CardView> GetFlipOffCard(int index) const;

    void SetNeedRefreshPadding(int index, bool need);
    void TryRefreshPadding(int index);
    void RefreshPadding(int index);
    void RefreshAllPadding();
    float GetPaddingOffset(int closeLen, int frontLen) const;
    float GetBottomY() const;

    void DoLight(const std::vector<PokerCard>& lightCards);
    void SetStyle(Managers::UI::Dialogs::Style::StyleMode style);
    void SetAllCardsVisible(bool visible);
    void Clear();
    void OnAutoComplete(int index, int sort, CompleteAniItem& item);
    // The drop target of the dragged run (the touched card first): its cards are no targets.
    std::optional<BoardPosition> TryGetBoardPosition(const CardViewList& dragged) const;

    // Hands out the live lists for editing, without the index checks of the other methods. The
    // outer size must stay at ColumnCount, since a checked index is used directly, and a changed
    // column needs a padding refresh before its views move.
    CardColumns& GetFaceUpCards() { return _faceUpCards; }
    CardColumns& GetFaceDownCards() { return _faceDownCards; }
    const std::vector<std::shared_ptr<CardBlockView>>& GetCardBlockViews() const { return _cardBlockViews; }
    float CurPadding(int index) const;

private:
    void SetPadding(int index, float padding);
    // Slot i's position in the area; the origin for a missing slot.
    platform::Vec2 SlotPos(int index) const;
    bool CheckColumn(const char* call, int index) const;
    std::shared_ptr<CardView> NewCard(PokerCard card, bool isFront);

    std::vector<std::shared_ptr<CardBlockView>> _cardBlockViews;
    // Sized from the start, so a valid index works even before InitUI.
    CardColumns _faceUpCards = CardColumns(ColumnCount);
    CardColumns _faceDownCards = CardColumns(ColumnCount);
    // Face-up spacing by column, as last set by RefreshPadding; a column without an entry counts
    // as 0.
    std::map<int, float> _curPadding;
    std::shared_ptr<platform::GObject> _bottomCom;
    // Marks columns whose layout is put off until TryRefreshPadding; a missing entry means no
    // refresh is due.
    std::map<int, bool> _isNeedRefreshPadding;
};
