#pragma once

#include <memory>
#include <vector>

#include "view/anim/AniData.h"
#include "view/anim/Animation.h"

class AniNode;

// The waste fan shifts: each card flies alone to its new slot.
class DrawMoveAnimation : public Animation {
public:
    void OnPlay(AniData& data) override;
    void OnStop(bool isSetComplete, bool isCallBack) override;
    void OnClear() override;
    void Release(std::unique_ptr<Animation> self) override;

private:
    void OnLanding();
    void Finish();

    DrawMoveAniData* _aniData = nullptr;
    std::vector<std::shared_ptr<AniNode>> _nodes;
    int _curAniCount = 0;
};
