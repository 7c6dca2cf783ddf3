#pragma once

#include <memory>

#include "view/anim/AniData.h"
#include "view/anim/Animation.h"

// A refused tap: every tapped card plays its shake.
class ShakeAnimation : public Animation {
public:
    void OnPlay(AniData& data) override;
    void OnStop(bool isSetComplete, bool isCallBack) override;
    void OnClear() override;
    void Release(std::unique_ptr<Animation> self) override;

private:
    void OnShakeComplete();

    int _curPlayCount = 0;
};
