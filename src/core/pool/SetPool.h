#pragma once

#include <unordered_set>

#include "core/pool/ContainerPool.h"

namespace Utils::ObjectPool {

// Scratch hash sets of T; Get() hands out std::unique_ptr<std::unordered_set<T>>.
template <class T>
using SetPool = ContainerPool<std::unordered_set<T>, T>;

}  // namespace Utils::ObjectPool
