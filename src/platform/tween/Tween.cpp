/*
 * Drives a tween's playhead from delay to death. AdvanceTo clamps the target, calls Begin once
 * when the delay has passed, then Render, and at the end Complete. Outside a sequence, Complete
 * leads to Die, which hands the tween to the manager; its callbacks are dropped by Release later,
 * when no callback or update is running.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/tween/TweenManager.h"

namespace platform {
namespace {

constexpr TweenTime kForever = std::numeric_limits<TweenTime>::max();

// Dividing first detects an overflow without causing one, and a zero time skips the division.
TweenTime MultiplyTime(TweenTime a, int64_t n) { return a != 0 && n > kForever / a ? kForever : a * n; }

// Clears the flag however the scope is left.
struct FlagScope {
    bool& flag;
    explicit FlagScope(bool& f) : flag(f) { flag = true; }
    ~FlagScope() { flag = false; }
};

}  // namespace

TweenTime Tween::FromSeconds(float seconds) {
    // Written as a negation so that NaN also becomes 0.
    if (!(seconds > 0)) return 0;
    if (seconds >= 1e12f) return kForever / 2;
    // Rounding absorbs float error: 0.02f is slightly below 0.02 but still gives 20000.
    return std::llround(static_cast<double>(seconds) * 1e6);
}

TweenTime Tween::AddTime(TweenTime a, TweenTime b) { return a > kForever - b ? kForever : a + b; }

Tween& Tween::SetDelay(float seconds) {
    if (alive_ && !Locked()) delay_ = FromSeconds(seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops) {
    if (alive_ && !Locked()) loops_ = loops < 0 ? -1 : std::max(loops, 1);
    return *this;
}

Tween& Tween::SetManualUpdate(bool manual) {
    if (alive_) manual_ = manual;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (alive_) onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (alive_) onKill_ = std::move(callback);
    return *this;
}

void Tween::Kill() {
    Die(true);
    TweenManager::Instance().FlushIfIdle();
}

void Tween::Goto(float time, bool andPlay) {
    if (!alive_ || nested_) return;
    // Set before advancing, so it takes effect even when the playhead is already past the
    // requested time.
    playing_ = andPlay;
    AdvanceTo(AddTime(delay_, FromSeconds(time)));
    TweenManager::Instance().FlushIfIdle();
}

float Tween::Elapsed() const { return static_cast<float>(std::max<TweenTime>(elapsed_ - delay_, 0) / 1e6); }

float Tween::Duration() const { return static_cast<float>(duration_ / 1e6); }

TweenTime Tween::Total() const { return loops_ < 0 ? kForever : AddTime(delay_, MultiplyTime(duration_, loops_)); }

void Tween::AdvanceTo(TweenTime target) {
    // A callback that moves its own tween again is ignored rather than re-entering the render.
    if (!alive_ || complete_ || advancing_) return;
    FlagScope scope(advancing_);
    touched_ = true;
    target = std::min(target, Total());
    if (target < delay_) {
        // Within the delay only the clock moves, and not backwards; nothing is read or shown yet.
        elapsed_ = std::max(elapsed_, target);
        return;
    }
    if (!started_) {
        started_ = true;
        Begin();
        // The getter run by Begin may have killed this tween.
        if (!alive_) return;
    } else if (target <= elapsed_ && !pending_) {
        // Nothing new to show. A pending tween goes on even at its current time, so the first
        // frame after a restart is drawn.
        return;
    }
    elapsed_ = target;
    pending_ = false;
    Render(target - delay_);
    if (alive_ && loops_ >= 0 && target == Total()) Complete();
}

void Tween::Complete() {
    // Set before the callback, so IsComplete is already true inside it.
    complete_ = true;
    // A copy, so the callback may replace or clear the tween's callbacks while it runs.
    if (auto callback = onComplete_) TweenManager::Instance().Call("tween complete callback", callback);
    // A nested tween stays alive, because its sequence may restart it for another loop.
    if (!nested_) Die(true);
}

void Tween::Die(bool notify) {
    if (!alive_) return;
    // Cleared before any callback, so a kill callback that calls Kill again returns at once.
    alive_ = false;
    DieChildren(notify);
    if (notify) {
        if (auto callback = onKill_) TweenManager::Instance().Call("tween kill callback", callback);
    }
    if (auto self = weak_from_this().lock()) TweenManager::Instance().Bury(std::move(self));
}

void Tween::Release() {
    onComplete_ = nullptr;
    onKill_ = nullptr;
}

void Tween::Restart() {
    // Elapsed time includes the delay, so the delay is played again, while started_ stays set and
    // Begin is not repeated.
    elapsed_ = 0;
    complete_ = false;
    pending_ = true;
}

}  // namespace platform
