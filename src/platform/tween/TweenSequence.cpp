/*
 * Plays items placed on one shared timeline. Appending puts each item at the current duration and
 * then extends it, which keeps items_ sorted by start. Render splits the position into a loop and
 * a time within it, finishes every loop left behind, and lets Pass run the items in between. The
 * loop_, passTime_ and passFresh_ fields remember how far the last call came.
 */
#include "platform/tween/TweenSequence.h"

#include "platform/tween/TweenManager.h"

namespace platform {

TweenSequence& TweenSequence::Append(const std::shared_ptr<Tween>& tween) {
    if (!Open() || !tween || tween.get() == this || !tween->IsActive() || tween->Locked() || tween->Loops() < 0) {
        return *this;
    }
    // From here on the manager's update skips the tween and its next flush drops it from the list,
    // leaving the sequence to advance it.
    tween->nested_ = true;
    items_.push_back({DurationTime(), tween, {}});
    SetDurationTime(AddTime(DurationTime(), tween->Total()));
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (Open()) SetDurationTime(AddTime(DurationTime(), FromSeconds(seconds)));
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    if (Open()) items_.push_back({DurationTime(), nullptr, std::move(callback)});
    return *this;
}

void TweenSequence::Render(TweenTime position) {
    const TweenTime duration = DurationTime();
    // Avoids dividing by zero. The callbacks of an empty timeline run once, whatever the loop
    // count, until a restart.
    if (duration == 0) {
        if (passFresh_) Pass(0, 0, true);
        passFresh_ = false;
        return;
    }
    int64_t targetLoop = position / duration;
    TweenTime targetTime = position % duration;
    // With 3 loops of 2 s, 5 s is loop 2 at 1 s. At 6 s the division gives loop 3, which is turned
    // into the end of loop 2.
    if (Loops() >= 0 && targetLoop >= Loops()) {
        targetLoop = Loops() - 1;
        targetTime = duration;
    }
    while (loop_ < targetLoop) {
        Pass(passTime_, duration, passFresh_);
        // A callback in the pass may have killed the sequence.
        if (!IsActive()) return;
        ++loop_;
        for (auto& item : items_) {
            if (item.tween) item.tween->Restart();
        }
        passTime_ = 0;
        // Lets callbacks placed at time 0 run again in the new loop.
        passFresh_ = true;
    }
    Pass(passTime_, targetTime, passFresh_);
    passTime_ = targetTime;
    passFresh_ = false;
}

void TweenSequence::Pass(TweenTime from, TweenTime to, bool inclusive) {
    // Items cannot change while the sequence plays: appends are closed and release waits until
    // no callback is running, so indexing stays valid across the callbacks.
    for (size_t i = 0; i < items_.size() && IsActive(); ++i) {
        const Item& item = items_[i];
        // Starts do not decrease along the list, so nothing further on is due.
        if (item.start > to) break;
        if (item.tween) {
            item.tween->AdvanceTo(to - item.start);
        } else if (item.callback && (item.start > from || inclusive)) {
            TweenManager::Instance().Call("sequence callback", item.callback);
        }
    }
}

void TweenSequence::Restart() {
    Tween::Restart();
    loop_ = 0;
    passTime_ = 0;
    passFresh_ = true;
    for (auto& item : items_) {
        if (item.tween) item.tween->Restart();
    }
}

void TweenSequence::DieChildren(bool notify) {
    for (auto& item : items_) {
        if (item.tween) item.tween->Die(notify);
    }
}

void TweenSequence::Release() {
    Tween::Release();
    items_.clear();
}

}  // namespace platform
