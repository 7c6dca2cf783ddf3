#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace platform {

// Tweens, intervals and callbacks one after the other. Its playhead runs what it passes in
// order, even across several of them in one step: a nested tween starts (and reads its start
// value) when the playhead reaches it, and its completion callback runs as the playhead passes
// its end. Nested tweens die with the sequence; one killed before that keeps its place on the
// timeline and is passed over.
//
// A sequence is filled before it first advances; later appends are ignored. A tween can be
// appended while it is alive, has never advanced, is in no other sequence and does not loop
// forever; others are ignored.
class TweenSequence : public Tween {
public:
    TweenSequence() : Tween(0) {}

    TweenSequence& Append(const std::shared_ptr<Tween>& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);

protected:
    void Begin() override {}
    void Render(TweenTime position) override;
    void Release() override;
    void Restart() override;
    void DieChildren(bool notify) override;

private:
    struct Item {
        TweenTime start;
        std::shared_ptr<Tween> tween;  // or else a callback
        std::function<void()> callback;
    };

    bool Open() const { return IsActive() && !Locked(); }
    // Runs the items from `from` to `to` within one loop; `inclusive` also runs callbacks placed at `from`.
    void Pass(TweenTime from, TweenTime to, bool inclusive);

    std::vector<Item> items_;
    int64_t loop_ = 0;
    TweenTime passTime_ = 0;
    bool passFresh_ = true;
};

}  // namespace platform
