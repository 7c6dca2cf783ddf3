#pragma once

#include <memory>
#include <string>
#include <vector>

#include "view/anim/AniData.h"
#include "view/anim/Animation.h"

namespace platform {
class UITween;
}

// The deal: every tableau card jumps to the stock button and flies to its place, the face-down
// rows one after the other, then each column's face-up card turning as it flies.
class NewGameAnimation : public Animation {
public:
    void OnPlay(AniData& data) override;
    void OnStop(bool isSetComplete, bool isCallBack) override;
    void OnClear() override;
    void Release(std::unique_ptr<Animation> self) override;

    // When the face-up card of a column leaves.
    static float FaceUpDelay(int column);

private:
    void FlyCard(const std::shared_ptr<CardView>& card, platform::Vec2 target, const std::string& key, bool flipUp);
    void OnTweenComplete();

    std::vector<std::string> _timers;
    int _tweenCount = 0;
    std::vector<std::shared_ptr<platform::UITween>> _tweeners;
    Utils::STimer* _timer = nullptr;
};
