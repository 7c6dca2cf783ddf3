#pragma once

#include <functional>
#include <vector>

#include "platform/gui/GComponent.h"

namespace Utils {
class STimer;
}

// The win-animation layer. The win animations themselves come later; until then nothing is shown
// and the enter and exit callbacks are never called, so the game's Success state ends on its timer.
class WinAnimationContainer : public platform::GComponent {
public:
    void InitUI(Utils::STimer* timer, const std::vector<platform::Vec2>& foundationPositions);
    void ShowWinAnimation(std::function<void()> onEnter, std::function<void()> onExit);
    void PlayActorAniDebug(int index, std::function<void()> onEnter, std::function<void()> onExit);
    void DeviceOrientationCallback();
};
