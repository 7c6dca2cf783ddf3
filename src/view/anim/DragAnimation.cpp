/*
 * Keeps dragged cards together in one animation node that follows the pointer. OnPlay builds the
 * node, OnDrag repositions it, and OnDragEnd, OnStop and OnClear meet in ReturnCards, which hands
 * the cards to the record's Parent at most once per node.
 */
#include "view/anim/DragAnimation.h"

#include <utility>

#include "core/pool/ObjPool.h"
#include "platform/engine/Log.h"
#include "view/anim/AniHelper.h"
#include "view/anim/AniNode.h"

void DragAnimation::OnPlay(AniData& data) {
    _aniData = static_cast<DragAniData*>(&data);
    _node = AniHelper::MoveCardToAniNode(_aniData->Cards, _aniData->AniCom, _aniData->StartPos);
}

void DragAnimation::OnDrag(platform::Vec2 point) {
    if (!_node || !_aniData) return;
    const platform::Vec2 local = AniHelper::GlobalToLocal(_aniData->AniCom, point);
    _node->SetXY(local.x, local.y);
}

void DragAnimation::OnDragEnd() {
    if (IsComplete()) {
        platform::Log::Error("drag is complete");
        return;
    }
    ReturnCards();
    SetComplete();
}

void DragAnimation::ReturnCards() {
    if (!_node) return;
    // Taking the node out of the member first makes a repeated call a no-op: OnDragEnd followed by
    // OnClear returns the cards once.
    auto node = std::move(_node);
    _node = nullptr;
    AniHelper::MoveNodeCardToTarget(node, _aniData ? _aniData->Parent : nullptr);
}

void DragAnimation::OnStop(bool /*isSetComplete*/, bool /*isCallBack*/) {
    SetComplete();
    // A stopped drag must not leave its cards inside the pooled node.
    ReturnCards();
}

void DragAnimation::OnClear() {
    // Must precede the reset of _aniData, which supplies the parent.
    ReturnCards();
    _aniData = nullptr;
}

void DragAnimation::Release(std::unique_ptr<Animation> self) {
    Utils::ObjectPool::ObjPool<DragAnimation>::Release(
        std::unique_ptr<DragAnimation>(static_cast<DragAnimation*>(self.release())));
}
