/*
 * Carries a group of cards in one node to a target and hands them to the target parent. The
 * tween's end calls OnLanding, which plays the foundation sound and effect where they apply,
 * delivers the cards and completes. OnStop either forces that landing, delivers the cards
 * silently, or leaves them in the node for OnClear to clear.
 */
#include "view/anim/MoveAnimation.h"

#include <algorithm>

#include "core/audio/SAudioManager.h"
#include "core/pool/ObjPool.h"
#include "game/deal/GameUIConst.h"
#include "platform/json/TextFormat.h"
#include "view/anim/AniHelper.h"
#include "view/anim/AniNode.h"
#include "view/area/EffectContainer.h"

void MoveAnimation::OnPlay(AniData& data) {
    _aniData = static_cast<MoveAniData*>(&data);
    _node = AniHelper::MoveCardToAniNode(_aniData->Cards, _aniData->AniCom);
    if (_node) {
        const platform::Vec2 target = AniHelper::GlobalToLocal(_aniData->AniCom, _aniData->TargetPos);
        _node->DoMoveTween(target, GameUIConst::MOVE_TIME_LONG, Guard([this] { OnLanding(); }),
                           platform::Ease::OutQuad);
    }
    if (_aniData->To.Area != EArea::Stock) SAudioManager::PlaySound("sound_flip");
}

std::string MoveAnimation::ComboSoundKey(int combo) {
    // Negative combos count as 0. Combo 9 gives 10, combo 12 gives (12 - 10) % 5 + 6 = 8, and
    // combo 15 wraps to 6.
    combo = std::max(combo, 0);
    const int level = combo < 10 ? combo + 1 : (combo - 10) % 5 + 6;
    return platform::Format("level{0}", level);
}

void MoveAnimation::OnLanding() {
    if (!_node || !_aniData) return;
    const MoveAniData& data = *_aniData;
    // Checked while the cards are still in the node, since the delivery below takes them out.
    if (data.From.Area != EArea::Fundamental && data.To.Area == EArea::Fundamental && _node->NumChildren() > 0) {
        SAudioManager::PlaySound(ComboSoundKey(data.Combo));
        if (data.EffectContainer) data.EffectContainer->PlayEffect(data.To.Index, data.Suit);
    }
    auto node = std::move(_node);
    _node = nullptr;
    AniHelper::MoveNodeCardToTarget(node, data.TargetParent);
    SetComplete();
}

void MoveAnimation::OnStop(bool isSetComplete, bool isCallBack) {
    if (!IsPlaying() || IsComplete()) return;
    SetComplete();
    if (!_node) return;
    if (isSetComplete) {
        _node->KillTween(true);
        // A tween that never ran has no completion to call.
        if (_node) OnLanding();
        return;
    }
    // The landing is skipped, so no combo sound or effect plays; isCallBack decides whether the
    // cards still reach their parent.
    _node->KillTween(false);
    if (isCallBack) {
        auto node = std::move(_node);
        _node = nullptr;
        AniHelper::MoveNodeCardToTarget(node, _aniData ? _aniData->TargetParent : nullptr);
    }
}

void MoveAnimation::OnClear() {
    if (_node) _node->Clear();
    _node = nullptr;
    _aniData = nullptr;
}

void MoveAnimation::Release(std::unique_ptr<Animation> self) {
    Utils::ObjectPool::ObjPool<MoveAnimation>::Release(
        std::unique_ptr<MoveAnimation>(static_cast<MoveAnimation*>(self.release())));
}
