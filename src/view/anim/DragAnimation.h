#pragma once

#include <memory>

#include "platform/engine/Vec.h"
#include "view/anim/AniData.h"
#include "view/anim/Animation.h"

class AniNode;

// A run follows the finger in one node on the animation layer.
class DragAnimation : public Animation {
public:
    void OnPlay(AniData& data) override;
    // Ends the drag at once; the cards go back to their pile's display parent where they stand.
    void OnStop(bool isSetComplete, bool isCallBack) override;
    void OnClear() override;
    void Release(std::unique_ptr<Animation> self) override;

    // The node to the screen point.
    void OnDrag(platform::Vec2 point);
    void OnDragEnd();
    const std::shared_ptr<AniNode>& Node() const { return _node; }

private:
    void ReturnCards();

    std::shared_ptr<AniNode> _node;
    DragAniData* _aniData = nullptr;
};
