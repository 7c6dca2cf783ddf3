/*
 * Shakes several cards at once and completes when the last one reports its end. Null cards are
 * skipped and left out of the counter, so they cannot hold up completion.
 */
#include "view/anim/ShakeAnimation.h"

#include "core/audio/SAudioManager.h"
#include "core/pool/ObjPool.h"
#include "view/card/CardView.h"

void ShakeAnimation::OnPlay(AniData& data) {
    SAudioManager::PlaySound("sound_dithering");
    for (const auto& card : static_cast<ShakeAniData&>(data).Cards) {
        if (!card) continue;
        ++_curPlayCount;
        card->PlayShakeTans(Guard([this] { OnShakeComplete(); }));
    }
    // Nothing to shake: no completion would ever come.
    if (_curPlayCount == 0) SetComplete();
}

void ShakeAnimation::OnShakeComplete() {
    if (--_curPlayCount <= 0) SetComplete();
}

void ShakeAnimation::OnStop(bool isSetComplete, bool /*isCallBack*/) {
    // Completion is set before the cards are halted, and isSetComplete is passed on to each of
    // them.
    SetComplete();
    if (!_data) return;
    for (const auto& card : static_cast<ShakeAniData*>(_data)->Cards)
        if (card) card->StopShakeTrans(isSetComplete, false);
}

// The next run counts up from zero.
void ShakeAnimation::OnClear() { _curPlayCount = 0; }

void ShakeAnimation::Release(std::unique_ptr<Animation> self) {
    Utils::ObjectPool::ObjPool<ShakeAnimation>::Release(
        std::unique_ptr<ShakeAnimation>(static_cast<ShakeAnimation*>(self.release())));
}
