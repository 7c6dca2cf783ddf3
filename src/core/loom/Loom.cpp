#include "core/loom/Loom.h"

#include "platform/engine/App.h"
#include "platform/engine/ExceptionBoundary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace MobileApp {
namespace {

float Now() { return static_cast<float>(platform::Time::TimeSinceStart()); }

}  // namespace

Loom::Loom() {
    _mainThread = std::this_thread::get_id();
    _current = this;
    _initialized = true;
}

// The hook outlives the component harmlessly; the engine may be gone already when the scene goes.
Loom::~Loom() {
    Loom* self = this;
    if (_current.compare_exchange_strong(self, nullptr)) _initialized = false;
}

// The queue runs in the frame's main-thread step, before the fixed steps and the components.
void Loom::OnCreate() {
    platform::App::Instance().AddHook(platform::FrameStep::MainThreadQueue,
                                      [alive = std::weak_ptr<bool>(_alive), this] {
                                          if (!alive.expired()) Update();
                                      });
}

Loom& Loom::Current() {
    if (!_initialized) platform::Scene::Instance().CreateObject("Loom").AddComponent<Loom>();
    return *_current.load();
}

void Loom::QueueOnMainThread(std::function<void()> action, float time) {
    // Only the main thread may make the queue; another thread finding none (the queue went with its
    // scene) has nobody to hand the action to.
    const std::thread::id main = _mainThread.load();
    if (!_initialized && main != std::thread::id() && std::this_thread::get_id() != main) return;
    Loom& loom = Current();
    if (time == 0.0f) {
        {
            std::lock_guard lock(loom._actionsLock);
            loom._actions.push_back(std::move(action));
        }
        // An idle window sleeps until an event: the action runs in the next frame, not a pause later.
        platform::App::Wake();
        return;
    }
    std::lock_guard lock(loom._delayedLock);
    loom._delayed.push_back({Now() + time, std::move(action)});
}

void Loom::Update() {
    {
        std::lock_guard lock(_actionsLock);
        _currentActions.clear();
        for (auto& action : _actions) _currentActions.push_back(std::move(action));
        _actions.clear();
    }
    // One failing action must not cost the others their run.
    for (auto& action : _currentActions) platform::ExceptionBoundary::Guard("Loom action", action);

    const float now = Now();
    {
        std::lock_guard lock(_delayedLock);
        _currentDelayed.clear();
        size_t kept = 0;
        for (size_t i = 0; i < _delayed.size(); ++i) {
            if (_delayed[i].Time <= now)
                _currentDelayed.push_back(std::move(_delayed[i]));
            else if (kept++ != i)
                _delayed[kept - 1] = std::move(_delayed[i]);
        }
        _delayed.resize(kept);
    }
    for (auto& item : _currentDelayed) platform::ExceptionBoundary::Guard("Loom action", item.Action);
}

}  // namespace MobileApp
