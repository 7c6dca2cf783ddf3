/*
 * Keeps the run state of a pooled animation: each spawn brings a new id and a run token, and
 * callbacks from Guard work only while that token lives.
 */
#include "view/anim/Animation.h"

#include <utility>

void Animation::OnSpawn() {
    _id = _index + 1;
    ++_index;
    _run = std::make_shared<int>(_id);
}

void Animation::OnDespawn() {
    _isPlaying = false;
    _isComplete = false;
    OnClear();
    _run.reset();
}

void Animation::Play() {
    _isPlaying = true;
    _isComplete = false;
    if (_data) OnPlay(*_data);
}

void Animation::SetComplete() {
    _isPlaying = false;
    _isComplete = true;
}

void Animation::Clear() {
    _isPlaying = false;
    _isComplete = false;
    // The run token stays, so callbacks guarded earlier can still run, unlike after OnDespawn.
    OnClear();
}

std::function<void()> Animation::Guard(std::function<void()> callback) {
    if (!_run) _run = std::make_shared<int>(_id);
    std::weak_ptr<int> run = _run;
    return [run = std::move(run), callback = std::move(callback)] {
        if (run.expired()) return;
        callback();
    };
}
