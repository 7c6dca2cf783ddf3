#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/pool/ListPool.h"
#include "core/pool/ObjPool.h"

// Borrows one object from its pool for a scope and gives it back on every way out of that scope.
template <class Pool, class T>
class PoolLease {
public:
    PoolLease() : _item(Pool::Get()) {}
    ~PoolLease() { Pool::Release(std::move(_item)); }
    PoolLease(const PoolLease&) = delete;
    PoolLease& operator=(const PoolLease&) = delete;

    T& operator*() const { return *_item; }
    T* operator->() const { return _item.get(); }

private:
    std::unique_ptr<T> _item;
};

template <class T>
using PooledObj = PoolLease<Utils::ObjectPool::ObjPool<T>, T>;

template <class T>
using PooledList = PoolLease<Utils::ObjectPool::ListPool<T>, std::vector<T>>;
