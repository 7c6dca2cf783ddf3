#pragma once

#include <cstddef>
#include <memory>
#include <mutex>

#include "core/pool/FifoQueue.h"
#include "core/pool/PoolLog.h"

namespace Utils::ObjectPool {

// Lends scratch containers of one element type, the longest-idle first, making a new empty one when none
// is idle; no size limit. Ownership moves with the container as a unique_ptr, as in ObjPool. Release
// empties the container first; it keeps its capacity, so a warmed-up pool does not allocate.
// Safe from any thread; the leak check reads the count at the moment of the Get.
template <class Container, class Element>
class ContainerPool {
public:
    static std::unique_ptr<Container> Get() {
        auto& pool = Pool();
        std::unique_ptr<Container> container;
        std::size_t queued = 0;
        {
            std::lock_guard lock(pool.mutex);
            if (!pool.queue.empty()) {
                container = pool.queue.pop_front();
            }
            queued = pool.queue.size();
        }
        if (container == nullptr) container = std::make_unique<Container>();
        detail::CheckLeak<Element>(queued);
        return container;
    }

    // A null container is reported and not queued, so no later Get can hand one out.
    static void Release(std::unique_ptr<Container> container) {
        if (container == nullptr) {
            detail::ReportNullReturn<Element>();
            return;
        }
        container->clear();
        auto& pool = Pool();
        std::lock_guard lock(pool.mutex);
        pool.queue.push_back(std::move(container));
    }

    static std::size_t Count() {
        auto& pool = Pool();
        std::lock_guard lock(pool.mutex);
        return pool.queue.size();
    }

    static void ClearForTests() {
        auto& pool = Pool();
        std::lock_guard lock(pool.mutex);
        pool.queue.clear();
    }

private:
    struct Queue {
        std::mutex mutex;
        FifoQueue<std::unique_ptr<Container>> queue;
    };

    // Never destroyed, so containers released from other statics' destructors at exit still have a home.
    static Queue& Pool() {
        static auto* _pool = new Queue();
        return *_pool;
    }
};

}  // namespace Utils::ObjectPool
