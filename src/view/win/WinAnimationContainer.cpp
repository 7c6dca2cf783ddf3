#include "view/win/WinAnimationContainer.h"

void WinAnimationContainer::InitUI(Utils::STimer* timer, const std::vector<platform::Vec2>& foundationPositions) {
    (void)timer;
    (void)foundationPositions;
}

void WinAnimationContainer::ShowWinAnimation(std::function<void()> onEnter, std::function<void()> onExit) {
    (void)onEnter;
    (void)onExit;
}

void WinAnimationContainer::PlayActorAniDebug(int index, std::function<void()> onEnter, std::function<void()> onExit) {
    (void)index;
    (void)onEnter;
    (void)onExit;
}

void WinAnimationContainer::DeviceOrientationCallback() {}
