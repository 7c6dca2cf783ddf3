/*
 * Turns one card over and completes when the card reports the end of its flip. A record without a
 * card completes at once, and OnStop marks completion before halting the flip.
 */
#include "view/anim/FlipAnimation.h"

#include "core/pool/ObjPool.h"
#include "view/card/CardView.h"

void FlipAnimation::OnPlay(AniData& data) {
    auto& record = static_cast<FlipAniData&>(data);
    if (!record.Card) {
        SetComplete();
        return;
    }
    record.Card->PlayFlipTans(record.Flip, Guard([this] { SetComplete(); }));
}

void FlipAnimation::OnStop(bool /*isSetComplete*/, bool /*isCallBack*/) {
    SetComplete();
    // The record comes from the inherited _data here, as OnPlay stores no pointer of its own.
    if (_data) {
        auto& record = static_cast<FlipAniData&>(*_data);
        if (record.Card) record.Card->StopFlipAni();
    }
}

void FlipAnimation::OnClear() {}

void FlipAnimation::Release(std::unique_ptr<Animation> self) {
    Utils::ObjectPool::ObjPool<FlipAnimation>::Release(
        std::unique_ptr<FlipAnimation>(static_cast<FlipAnimation*>(self.release())));
}
