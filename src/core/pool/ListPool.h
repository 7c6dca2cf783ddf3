#pragma once

#include <vector>

#include "core/pool/ContainerPool.h"

namespace Utils::ObjectPool {

// Scratch lists of T; Get() hands out std::unique_ptr<std::vector<T>>.
template <class T>
using ListPool = ContainerPool<std::vector<T>, T>;

}  // namespace Utils::ObjectPool
