/*
 * Flies drawn or recycled cards and the accompanying waste shift, then settles them together.
 * OnPlay sums both groups into one counter, each landing lowers it, and the one that reaches zero
 * calls Finish, which moves the views to their parents or releases them. OnStop cuts the flights
 * short, and OnClear resets the state for the next run. The record is borrowed through a raw
 * pointer, so it has to outlive the run.
 */
#include "view/anim/DrawAnimation.h"

#include <utility>

#include "core/audio/SAudioManager.h"
#include "core/pool/ObjPool.h"
#include "view/anim/AniHelper.h"
#include "view/anim/AniNode.h"
#include "view/card/CardView.h"

void DrawAnimation::OnPlay(AniData& data) {
    _aniData = static_cast<DrawAniData*>(&data);
    DrawAniData& record = *_aniData;

    if (const auto& shift = record.MoveAniData) {
        // The shift may name its own layer; otherwise it flies on the draw's.
        const auto& layer = shift->AniCom ? shift->AniCom : record.AniCom;
        _curAniCount += AniHelper::FlyCardsBalanced(shift->Cards, shift->TargetPosList, layer,
                                                    Guard([this] { OnLanding(); }), _drawMoveNodes);
    }

    if (record.IsMoveBack) {
        SAudioManager::PlaySoundCover();
        // Appended last, so the stock card flies back along with the waste and Finish can find it
        // by its index.
        if (record.StockCard) record.Cards.push_back(record.StockCard);
        for (const auto& card : record.Cards) {
            ++_curAniCount;
            _nodes.push_back(
                AniHelper::FlyCardBalanced(card, record.AniCom, record.MoveBackPos, Guard([this] { OnLanding(); })));
        }
    } else {
        if (!record.IsUndo) SAudioManager::PlaySound("sound_button");
        _curAniCount += AniHelper::FlyCardsBalanced(record.Cards, record.TargetPosList, record.AniCom,
                                                    Guard([this] { OnLanding(); }), _nodes);
    }
    // Nothing flies: no landing would ever complete it.
    if (_curAniCount == 0) Finish();
}

void DrawAnimation::OnLanding() {
    if (--_curAniCount <= 0) Finish();
}

void DrawAnimation::Finish() {
    // A second call, or one after OnClear, does nothing, so views are not settled twice.
    if (IsComplete() || !_aniData) return;
    SetComplete();
    const DrawAniData& record = *_aniData;
    auto shiftNodes = std::move(_drawMoveNodes);
    auto nodes = std::move(_nodes);
    _drawMoveNodes.clear();
    _nodes.clear();

    const auto shiftParent = record.MoveAniData ? record.MoveAniData->Parent : nullptr;
    for (const auto& node : shiftNodes) AniHelper::MoveNodeCardToTarget(node, shiftParent);

    for (size_t i = 0; i < nodes.size(); ++i) {
        const auto& node = nodes[i];
        if (record.IsMoveBack) {
            // In a move back nodes[i] carries Cards[i], since OnPlay launches them in one loop.
            // With three waste cards and a stock card, nodes 0 to 2 are released and node 3
            // returns its card to Parent.
            const bool isStockCard = i < record.Cards.size() && record.StockCard && record.Cards[i] == record.StockCard;
            if (isStockCard) {
                AniHelper::MoveNodeCardToTarget(node, record.Parent);
            } else {
                AniHelper::ReleaseNodeCards(node);
            }
        } else if (record.Parent) {
            AniHelper::MoveNodeCardToTarget(node, record.Parent);
        } else {
            AniHelper::ReleaseNodeCards(node);
        }
    }
}

// With isSetComplete false the tweens are killed and Finish is not called from here.
void DrawAnimation::OnStop(bool isSetComplete, bool /*isCallBack*/) {
    if (!IsPlaying() || IsComplete()) return;
    // Copies: the last landing empties the lists.
    const auto nodes = _nodes;
    const auto shiftNodes = _drawMoveNodes;
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (*it) (*it)->KillTween(isSetComplete);
    for (auto it = shiftNodes.rbegin(); it != shiftNodes.rend(); ++it)
        if (*it) (*it)->KillTween(isSetComplete);
    // A flight whose tween never ran has no landing to call.
    if (isSetComplete && !IsComplete()) Finish();
}

void DrawAnimation::OnClear() {
    _nodes.clear();
    _drawMoveNodes.clear();
    _curAniCount = 0;
    _aniData = nullptr;
}

void DrawAnimation::Release(std::unique_ptr<Animation> self) {
    Utils::ObjectPool::ObjPool<DrawAnimation>::Release(
        std::unique_ptr<DrawAnimation>(static_cast<DrawAnimation*>(self.release())));
}
