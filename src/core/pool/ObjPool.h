#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "core/pool/FifoQueue.h"
#include "core/pool/IPoolObj.h"
#include "core/pool/PoolLog.h"

namespace Utils::ObjectPool {

// Lends objects of one type, the longest-idle first, making a new one when none is idle; no size limit.
// Ownership moves with the object: Get hands it out as a unique_ptr and Release takes it back, so an
// object is never both queued and lent, and one its borrower drops is simply freed.
// Main thread only: there is no lock.
template <class T>
class ObjPool {
    static_assert(std::is_default_constructible_v<T>, "pooled types are made with their default constructor");

public:
    static std::unique_ptr<T> Get() {
        auto& pool = Pool();
        std::unique_ptr<T> obj;
        if (pool.empty()) {
            obj = std::make_unique<T>();
        } else {
            obj = pool.pop_front();
        }
        if constexpr (std::is_base_of_v<IPoolObj, T>) obj->OnSpawn();
        detail::CheckLeak<T>(pool.size());
        return obj;
    }

    static void Release(std::unique_ptr<T> obj) {
        if (obj == nullptr) {
            detail::ReportNullReturn<T>();
            return;
        }
        if constexpr (std::is_base_of_v<IPoolObj, T>) obj->OnDespawn();
        Pool().push_back(std::move(obj));
    }

    static std::size_t Count() { return Pool().size(); }
    static void ClearForTests() { Pool().clear(); }

private:
    // Never destroyed, so objects released from other statics' destructors at exit still have a home.
    static FifoQueue<std::unique_ptr<T>>& Pool() {
        static auto* _pool = new FifoQueue<std::unique_ptr<T>>();
        return *_pool;
    }
};

}  // namespace Utils::ObjectPool
