#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"
#include "platform/render/Color.h"

namespace platform {
class GComponent;
}
class WinAnimationPokerItem;

// A card win animation: an engine component on a card-animation template that moves the card
// items of a holder, stepped in the engine's fixed step. Points are relative to the shape's own
// local position, x to the right and y upwards.
class UIAnimationShape : public platform::Component {
public:
    using PokerItems = std::vector<std::shared_ptr<WinAnimationPokerItem>>;

    void OnCreate() final;
    void OnFixedStep() final { OnFixedUpdate(); }

    virtual void OnAwake() {}
    virtual void OnFixedUpdate() {}
    // Starts over from the stored points with these cards.
    virtual void Play(std::vector<platform::Vec2> startPositions, std::shared_ptr<platform::GComponent> holder,
                      PokerItems items, std::function<void()> endingAction);
    // Freezes every card where it is.
    virtual void Stop();

    bool IsPlaying() const { return isPlaying; }
    const std::vector<platform::Vec2>& Points() const { return points; }

    platform::Color color{255, 0, 0, 255};  // the editor's drawing colour
    std::vector<platform::Vec2> points;
    int targetPlayCount = 0;  // 0: endless
    int targetPlayTime = 999;

protected:
    std::shared_ptr<platform::GComponent> reanderHolder;
    PokerItems listPokerAnimationItem;
    std::vector<platform::Vec2> startPositionArray;
    std::vector<platform::Vec2> endPositionArray;
    std::function<void()> animationEndingAction;
    double curPlayTime = 0;
    int curPlayCount = 0;
    bool isPlaying = false;
};
