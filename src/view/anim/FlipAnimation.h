#pragma once

#include <memory>

#include "view/anim/AniData.h"
#include "view/anim/Animation.h"

// A tableau card turns up or down.
class FlipAnimation : public Animation {
public:
    void OnPlay(AniData& data) override;
    void OnStop(bool isSetComplete, bool isCallBack) override;
    void OnClear() override;
    void Release(std::unique_ptr<Animation> self) override;
};
