/*
 * Holds the play state shared by the card animations: Play stores the cards and callback and sets
 * the running flag, Stop clears it.
 */
#include "view/win/UIAnimationShape.h"

#include <utility>

void UIAnimationShape::OnCreate() {
    curPlayTime = 0;
    isPlaying = false;
    curPlayCount = 0;
    targetPlayCount = 0;
    targetPlayTime = 999;
    // Runs after the defaults are set, so a subclass can override them here.
    OnAwake();
}

void UIAnimationShape::Play(std::vector<platform::Vec2> startPositions, std::shared_ptr<platform::GComponent> holder,
                            PokerItems items, std::function<void()> endingAction) {
    curPlayCount = 0;
    curPlayTime = 0;
    startPositionArray = std::move(startPositions);
    reanderHolder = std::move(holder);
    listPokerAnimationItem = std::move(items);
    animationEndingAction = std::move(endingAction);
    isPlaying = true;
}

// Drops the cards without calling the ending action.
void UIAnimationShape::Stop() {
    isPlaying = false;
    listPokerAnimationItem.clear();
}
