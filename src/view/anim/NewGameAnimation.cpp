/*
 * Deals the tableau by moving cards to a start point and flying them back to where they stood.
 * OnPlay sets one timer per card, FlyCard turns a fired timer into a tween, and OnTweenComplete
 * counts arrivals down until the run is complete. _timers and _tweeners hold the keys and tweens
 * so that OnClear can cancel what is left.
 */
#include "view/anim/NewGameAnimation.h"

#include <algorithm>

#include "core/pool/ObjPool.h"
#include "core/timer/STimer.h"
#include "game/deal/GameUIConst.h"
#include "platform/gui/UITween.h"
#include "platform/json/TextFormat.h"
#include "view/card/CardView.h"

namespace {
constexpr float kRowWait = 0.0333f;
constexpr const char* kTimerKey = "StartNewGameAni{0}{1}";
}  // namespace

// The delay grows with the column up to 3, then by small fixed steps: with a wait of w, column 2
// leaves at 2w, column 4 at 3w + 0.0333 and columns 5 and 6 both at 3w + 0.0666.
float NewGameAnimation::FaceUpDelay(int column) {
    float delay = static_cast<float>(std::min(column, 3)) * GameUIConst::TIME_FLY_CARD_WAIT;
    if (column == 4) delay += 0.0333f;
    if (column == 5 || column == 6) delay += 0.0666f;
    return delay;
}

void NewGameAnimation::OnPlay(AniData& data) {
    auto& record = static_cast<NewGameAniData&>(data);
    _timer = record.Timer;
    if (!record.FaceUp || !record.FaceDown || !_timer) {
        SetComplete();
        return;
    }
    const CardColumns& faceDown = *record.FaceDown;
    const CardColumns& faceUp = *record.FaceUp;
    const int columns = static_cast<int>(std::min<size_t>(std::max(faceDown.size(), faceUp.size()), 7));

    for (int c = 0; c < columns && c < static_cast<int>(faceDown.size()); ++c) {
        for (int r = 0; r < static_cast<int>(faceDown[c].size()); ++r) {
            const auto& card = faceDown[c][r];
            if (!card) continue;
            // The resting place has to be read before the card jumps to StartPos.
            const platform::Vec2 target = card->XY();
            card->SetXY(record.StartPos.x, record.StartPos.y);
            ++_tweenCount;
            // The column is below 7 and so a single digit, which keeps keys distinct: column 1,
            // row 12 ends in 112.
            std::string key = platform::Format(kTimerKey, c, r);
            _timers.push_back(key);
            // The delay depends on the row alone, so row 2 leaves at 0.0666 whatever its column.
            _timer->SetTimer(static_cast<float>(r) * kRowWait,
                             Guard([this, card, target, key] { FlyCard(card, target, key, false); }), key, 1);
        }
    }
    for (int c = 0; c < columns && c < static_cast<int>(faceUp.size()); ++c) {
        if (faceUp[c].empty() || !faceUp[c].front()) continue;
        const auto& card = faceUp[c].front();
        // Shown face down first, as FlyCard turns it up in flight.
        card->SetFront(false);
        const platform::Vec2 target = card->XY();
        card->SetXY(record.StartPos.x, record.StartPos.y);
        ++_tweenCount;
        const int downCount = c < static_cast<int>(faceDown.size()) ? static_cast<int>(faceDown[c].size()) : 0;
        // Face-down rows use 0 to downCount - 1, so downCount + 1 cannot collide with them: two
        // such rows take 0 and 1, this card 3.
        std::string key = platform::Format(kTimerKey, c, downCount + 1);
        _timers.push_back(key);
        _timer->SetTimer(FaceUpDelay(c), Guard([this, card, target, key] { FlyCard(card, target, key, true); }), key,
                         1);
    }
    // An empty table has nothing to deal: waiting for a completion would never end.
    if (_tweenCount == 0) SetComplete();
}

void NewGameAnimation::FlyCard(const std::shared_ptr<CardView>& card, platform::Vec2 target, const std::string& key,
                               bool flipUp) {
    // A fired timer needs no removal in OnClear.
    std::erase(_timers, key);
    if (flipUp) card->PlayFlipTans(true);
    auto tween = card->TweenMove(target, GameUIConst::TIME_FLY_CARD);
    if (!tween || !tween->IsActive()) {
        // The card is gone; count it as arrived.
        OnTweenComplete();
        return;
    }
    tween->OnComplete(Guard([this] { OnTweenComplete(); }));
    _tweeners.push_back(std::move(tween));
}

void NewGameAnimation::OnTweenComplete() {
    if (--_tweenCount > 0) return;
    _tweeners.clear();
    SetComplete();
}

// Stopping does nothing here; timers and tweens are cancelled in OnClear.
void NewGameAnimation::OnStop(bool /*isSetComplete*/, bool /*isCallBack*/) {}

void NewGameAnimation::OnClear() {
    if (_timer)
        for (const auto& key : _timers) _timer->RemoveTimer(key);
    _timers.clear();
    for (const auto& tween : _tweeners)
        if (tween && tween->IsActive()) tween->Kill(false);
    _tweeners.clear();
    _tweenCount = 0;
    _timer = nullptr;
}

void NewGameAnimation::Release(std::unique_ptr<Animation> self) {
    Utils::ObjectPool::ObjPool<NewGameAnimation>::Release(
        std::unique_ptr<NewGameAnimation>(static_cast<NewGameAnimation*>(self.release())));
}
