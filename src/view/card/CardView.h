#pragma once

#include <functional>

#include "core/card/PokerCard.h"
#include "core/style/StyleConfig.h"
#include "platform/gui/GComponent.h"

namespace platform {
class Controller;
class GLoader;
class Transition;
}  // namespace platform

// One card on the table: face or back, a light for highlights and hints, shake and flip
// transitions, and the touches made on it, kept as states that the table view polls.
class CardView : public platform::GComponent {
public:
    enum class ECardState { Idle = 0, Clicked = 1, Dragging = 2, Dragged = 3 };
    enum class ETouchState { Idle = 0, Wait = 1, Dragging = 2 };

    // Every time the view is taken from the pool.
    void InitUI();
    void Init(PokerCard card, bool isShowFront);
    void SetStyle(Managers::UI::Dialogs::Style::StyleMode style);
    void SetFront(bool isFront);
    void PlayShakeTans(std::function<void()> call);
    void StopShakeTrans(bool complete, bool call);
    void PlayFlipTans(bool state, std::function<void()> complete = nullptr);
    void StopFlipAni();
    // Touch and card state back to Idle, transitions stopped.
    void Clear();
    void ShortHighlight();
    void ShowCardHint();
    void ShowCardHint(float disArea, int cardCount);
    void HideCardHint();
    PokerCard GetPokerCard() const { return _pokerCard; }

    ECardState CardState = ECardState::Idle;
    platform::Vec2 StartPos{}, MovePos{}, EndPos{};
    ETouchState TouchState() const { return _touchState; }
    void SetTouchState(ETouchState state) { _touchState = state; }

private:
    std::shared_ptr<platform::GLoader> icon_front, icon_bg, icon_light;
    platform::Transition* loop = nullptr;
    platform::Transition* come = nullptr;
    platform::Transition* out = nullptr;
    platform::Transition* idle_front = nullptr;
    platform::Transition* idle_close = nullptr;
    PokerCard _pokerCard = PokerCard::EmptyCard;
    platform::Controller* IsShowLight = nullptr;
    float LightInitY = 0, LightHeight = 0;
    bool isFirstInit = false;
    ETouchState _touchState = ETouchState::Idle;
    bool listenersHooked_ = false;

    void InitListener();
    void OnTouchBegin(platform::EventContext& context);
    void OnTouchMove(platform::EventContext& context);
    void OnTouchEnd(platform::EventContext& context);
};
