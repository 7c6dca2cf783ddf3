#pragma once

#include <memory>
#include <vector>

#include "view/anim/AniData.h"
#include "view/anim/Animation.h"

class AniNode;

// A draw, a recycle or the undo of a draw: every card, and every card of the waste shift that goes
// with it, flies in its own node; the views settle (or are released) once the last one lands.
class DrawAnimation : public Animation {
public:
    void OnPlay(AniData& data) override;
    void OnStop(bool isSetComplete, bool isCallBack) override;
    void OnClear() override;
    void Release(std::unique_ptr<Animation> self) override;

private:
    void OnLanding();
    void Finish();

    DrawAniData* _aniData = nullptr;
    std::vector<std::shared_ptr<AniNode>> _nodes;
    std::vector<std::shared_ptr<AniNode>> _drawMoveNodes;
    int _curAniCount = 0;
};
