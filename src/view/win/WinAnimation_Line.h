#pragma once

#include <memory>
#include <string>
#include <vector>

#include "view/win/AniItem.h"
#include "view/win/UIAnimationShape.h"
#include "view/win/WinAnimationLineManager.h"

// The polygon card animation: the 52 cards leave their foundations in groups, gather on the
// polygon's points, run round it in a chain for `loopRound` rounds, fly back and start again.
// Cards are walked kings first, suit by suit (Spade, Diamond, Club, Heart), down to the Ace of
// Hearts; card k belongs to point k mod P.
class WinAnimation_Line : public UIAnimationShape {
public:
    enum class AniState { InitWait = 0, FlyToStart = 1, StartWait = 2, Flying = 3, FlyToBack = 4 };

    explicit WinAnimation_Line(WinAnimationLineData data);

    void OnAwake() override;
    void OnFixedUpdate() override;
    void Play(std::vector<platform::Vec2> startPositions, std::shared_ptr<platform::GComponent> holder,
              PokerItems items, std::function<void()> endingAction) override;

    AniState State() const { return state; }
    const WinAnimationLineData& Data() const { return _data; }
    // The cards of each point, in the card order.
    const std::vector<PokerItems>& PointCards() const { return listAnimPokerItem; }
    // The card that ends a flight phase when it lands: the first Ace of point 0's list.
    std::shared_ptr<WinAnimationPokerItem> FlightEndCard() const;
    int MoveRoundMax() const { return moveRound_Max; }
    const std::vector<AniItem>& Items() const { return dataList; }

private:
    int PointCount() const { return static_cast<int>(_data.points.size()); }
    void ResetFlyToData(float inchingTime, int slot, bool forward);
    // One step of every card from `from(k)` to `to(k)`; true once the flight-end card has landed.
    template <class From, class To>
    bool Update_FlyToTarget(float time, From from, To to);
    bool FlightPhaseDone(bool landed) const;
    void Update_FlyToStart();
    void Update_Flying();
    void Update_FlyToBack();
    void TakeOver(int k);
    void Place(int k, platform::Vec2 position);

    WinAnimationLineData _data;
    int count = 0;
    AniState state = AniState::InitWait;
    std::vector<PokerItems> listAnimPokerItem;
    PokerItems _order;  // the card items in the card order
    std::vector<AniItem> dataList;
    float dt = 0;
    int index_inching = 0;
    int moveRound_Max = 0;
    int flyCount = 0;
    bool isStartFlyCount = false;
    bool isStartMoveFlyCount = false;
};
