#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/engine/App.h"
#include "platform/engine/ExceptionBoundary.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace platform {

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

void TweenManager::Install() {
    static int update = -1, shutdown = -1;
    App& app = App::Instance();
    app.RemoveHook(update);
    app.RemoveHook(shutdown);
    update = app.AddHook(
        FrameStep::Tweens, [] { Instance().Update(Time::DeltaTime()); }, HookPlace::Front);
    // Installed before the UI and the game, so it runs after their teardown: every tween still
    // running dies while what it animates is gone and the manager still stands.
    shutdown = app.AddShutdownHook([] { Instance().KillAll(); });
}

void TweenManager::Update(float deltaSeconds) {
    if (updating_) return;
    updating_ = true;
    const TweenTime step = Tween::FromSeconds(deltaSeconds);
    // Indexed, not iterated: callbacks may add tweens, which wait for the next update. Nothing
    // is removed from the list until the walk ends.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = tweens_[i].get();
        if (!tween->alive_ || tween->nested_ || tween->manual_ || !tween->playing_) continue;
        tween->AdvanceTo(Tween::AddTime(tween->elapsed_, step));
    }
    updating_ = false;
    FlushIfIdle();
}

size_t TweenManager::Count() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->alive_ && !t->nested_; }));
}

void TweenManager::SetErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }

void TweenManager::SetRandomSource(RandomSource source) { randomSource_ = std::move(source); }

float TweenManager::RandomRange(float min, float max) {
    if (max < min) std::swap(min, max);
    if (auto source = randomSource_) {
        float value = min;
        Call("tween random source", [&] { value = source(min, max); });
        return value;
    }
    return Random::Range(min, max);
}

void TweenManager::KillAll() {
    for (size_t i = 0; i < tweens_.size(); ++i) tweens_[i]->Die(false);
    FlushIfIdle();
}

void TweenManager::ResetForTests() {
    KillAll();
    errorHandler_ = nullptr;
    randomSource_ = nullptr;
}

void TweenManager::Add(std::shared_ptr<Tween> tween) { tweens_.push_back(std::move(tween)); }

void TweenManager::Bury(std::shared_ptr<Tween> tween) { dead_.push_back(std::move(tween)); }

void TweenManager::FlushIfIdle() {
    if (callDepth_ > 0 || updating_) return;
    std::erase_if(tweens_, [](const auto& t) { return !t->alive_ || t->nested_; });
    // Releasing a callback may destroy objects that kill more tweens; those are released too.
    while (!dead_.empty()) {
        auto dead = std::move(dead_);
        dead_.clear();
        for (auto& tween : dead) tween->Release();
    }
}

void TweenManager::Report(std::exception_ptr error, const char* where) {
    ErrorHandler handler = errorHandler_;
    if (!handler) {
        ExceptionBoundary::Report(error, where);
        return;
    }
    try {
        handler(error, where);
    } catch (...) {}
}

}  // namespace platform
