#pragma once

#include <array>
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

// The four foundations ("ReceivingArea").
class FoundationView : public platform::GComponent {
public:
    static constexpr int Count = 4;

    void InitUI();
    void Init(const std::array<std::vector<PokerCard>, Count>& foundations);
    int GetCardViewCount() const { return Count; }
    // The pile's newest view; none for an empty pile or an index out of range (logged).
    std::shared_ptr<CardView> GetCard(int index) const;
    // Slot i in screen coordinates.
    platform::Vec2 GetCardGlobalPos(int index) const;
    // Slot i in the area's coordinates.
    platform::Vec2 GetPos(int index) const;
    void AddCard(int index, const std::shared_ptr<CardView>& view);
    void RemoveCard(int index);
    void DoLight(const std::vector<PokerCard>& lightCards);
    void SetStyle(Managers::UI::Dialogs::Style::StyleMode style);
    void SetAllCardsVisible(bool visible);
    void RefreshCardPosition();
    void Clear();
    // The drop search over the foundation slots for the dragged card.
    std::optional<BoardPosition> TryGetBoardPosition(const CardView& dragged) const;

    const std::array<CardViewList, Count>& GetAllCardViews() const { return _cardViews; }
    const std::vector<std::shared_ptr<CardBlockView>>& GetCardBlockViews() const { return _cardBlockViews; }

private:
    std::vector<std::shared_ptr<CardBlockView>> _cardBlockViews;
    std::array<CardViewList, Count> _cardViews;
};
