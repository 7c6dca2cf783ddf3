#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/Component.h"

namespace MobileApp {

// The hand-over point from other threads to the main thread: any thread queues an action, now or
// after a delay, and the frame's main-thread queue step runs the queued actions on the main thread.
class Loom : public platform::Component {
public:
    static constexpr int CMaxThreads = 8;

    struct DelayedQueueItem {
        float Time = 0;
        std::function<void()> Action;
    };

    Loom();
    ~Loom() override;

    // The instance; the first call creates the "Loom" scene object, so it must come from the main thread.
    static Loom& Current();
    static void QueueOnMainThread(std::function<void()> action) { QueueOnMainThread(std::move(action), 0.0f); }
    // Callable from any thread once the queue exists; before, only from the main thread.
    static void QueueOnMainThread(std::function<void()> action, float time);

    void OnCreate() override;

    // The per-frame step: the immediate actions queued so far, then the due delayed ones, each in
    // queue order and outside the locks.
    void Update();

private:
    static inline std::atomic<Loom*> _current = nullptr;
    static inline std::atomic<bool> _initialized = false;
    static inline std::atomic<std::thread::id> _mainThread;

    std::mutex _actionsLock;
    std::vector<std::function<void()>> _actions;
    std::mutex _delayedLock;
    std::vector<DelayedQueueItem> _delayed;
    // Reused every frame so moving the queued items out allocates nothing once they have grown.
    std::vector<std::function<void()>> _currentActions;
    std::vector<DelayedQueueItem> _currentDelayed;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace MobileApp
