/*
 * Slides waste cards to new positions, one node per card, and hands them to the record's parent
 * together. OnPlay adds the number of flights to a counter, OnLanding lowers it, and Finish
 * settles the nodes when it reaches zero or when OnPlay started no flight.
 */
#include "view/anim/DrawMoveAnimation.h"

#include <utility>

#include "core/pool/ObjPool.h"
#include "view/anim/AniHelper.h"
#include "view/anim/AniNode.h"

void DrawMoveAnimation::OnPlay(AniData& data) {
    _aniData = static_cast<DrawMoveAniData*>(&data);
    const DrawMoveAniData& record = *_aniData;
    _curAniCount += AniHelper::FlyCardsBalanced(record.Cards, record.TargetPosList, record.AniCom,
                                                Guard([this] { OnLanding(); }), _nodes);
    if (_curAniCount == 0) Finish();
}

void DrawMoveAnimation::OnLanding() {
    if (--_curAniCount <= 0) Finish();
}

void DrawMoveAnimation::Finish() {
    // Guards against settling twice and against a call after OnClear has dropped the record.
    if (IsComplete() || !_aniData) return;
    SetComplete();
    auto nodes = std::move(_nodes);
    _nodes.clear();
    for (const auto& node : nodes) AniHelper::MoveNodeCardToTarget(node, _aniData->Parent);
}

void DrawMoveAnimation::OnStop(bool isSetComplete, bool /*isCallBack*/) {
    if (!IsPlaying() || IsComplete()) return;
    // A copy is walked because a landing triggered by KillTween can reach Finish, which empties
    // _nodes.
    const auto nodes = _nodes;
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (*it) (*it)->KillTween(isSetComplete);
    if (isSetComplete && !IsComplete()) Finish();
}

void DrawMoveAnimation::OnClear() {
    _nodes.clear();
    _curAniCount = 0;
    _aniData = nullptr;
}

void DrawMoveAnimation::Release(std::unique_ptr<Animation> self) {
    Utils::ObjectPool::ObjPool<DrawMoveAnimation>::Release(
        std::unique_ptr<DrawMoveAnimation>(static_cast<DrawMoveAnimation*>(self.release())));
}
