#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

// Tween time is kept in whole microseconds so that fixed frame steps add up exactly and a
// callback placed at 1.5 s is reached by 75 steps of 0.02 s.
using TweenTime = int64_t;

// A running animation on the engine's tween timeline, owned by the TweenManager and handed out
// as a shared_ptr. The playhead only moves forward: first through the delay, then through the
// loops. Once dead (killed, or completed, which kills it) every call on it does nothing and its
// callbacks are released, so a handle kept anywhere stays safe.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Delay and loops are fixed once the tween has been advanced or put into a sequence.
    Tween& SetDelay(float seconds);
    // Negative repeats forever; 0 and 1 play once. Each loop restarts from the start value.
    Tween& SetLoops(int loops);
    // A manual tween is advanced only by Goto, never by TweenManager::Update.
    Tween& SetManualUpdate(bool manual);
    // Runs when the playhead reaches the end, before the tween is killed. Inside a sequence it runs
    // each time the sequence's playhead passes the tween's end, and the tween dies with the sequence.
    Tween& OnComplete(std::function<void()> callback);
    // Runs once when the tween dies, whether it completed or was killed.
    Tween& OnKill(std::function<void()> callback);

    // Stops the tween where it is without completing it: only the kill callback runs.
    void Kill();
    // Moves the playhead to `time` seconds after the delay (the delay counts as passed), running
    // what it passes, then plays or pauses. Ignored for earlier times and inside a sequence.
    void Goto(float time, bool andPlay);

    bool IsActive() const { return alive_; }
    bool IsComplete() const { return complete_; }
    // Seconds played after the delay, across loops.
    float Elapsed() const;
    // Seconds of one loop.
    float Duration() const;

protected:
    static TweenTime FromSeconds(float seconds);
    // Saturating sum of two non-negative times.
    static TweenTime AddTime(TweenTime a, TweenTime b);

    explicit Tween(TweenTime duration) : duration_(duration) {}

    // Reads the start values; called once, when the delay has passed.
    virtual void Begin() = 0;
    // Shows the tween at `position`, the time after the delay across loops, clamped to the end.
    virtual void Render(TweenTime position) = 0;
    // Drops getters, setters and callbacks once no callback of the engine is running.
    virtual void Release();
    // Rewinds the playhead for another pass of the sequence that holds it; start values stay.
    virtual void Restart();
    virtual void DieChildren(bool notify) { (void)notify; }

    TweenTime DurationTime() const { return duration_; }
    void SetDurationTime(TweenTime duration) { duration_ = duration; }
    int Loops() const { return loops_; }
    // Delay plus every loop; the largest TweenTime when the tween loops forever.
    TweenTime Total() const;
    // Advanced, or put into a sequence: its timing can no longer change.
    bool Locked() const { return touched_ || nested_; }

    void AdvanceTo(TweenTime target);
    void Die(bool notify);

private:
    friend class TweenManager;
    friend class TweenSequence;

    void Complete();

    TweenTime duration_ = 0;
    TweenTime delay_ = 0;
    TweenTime elapsed_ = 0;  // including the delay
    int loops_ = 1;          // -1 forever
    bool alive_ = true;
    bool complete_ = false;
    bool started_ = false;  // start values read
    bool pending_ = true;   // nothing shown since the start or the last restart
    bool touched_ = false;
    bool nested_ = false;
    bool manual_ = false;
    bool playing_ = true;
    bool advancing_ = false;
    std::function<void()> onComplete_;
    std::function<void()> onKill_;
};

}  // namespace platform
