#pragma once

#include <cstddef>

#include "core/pool/FullTypeName.h"
#include "platform/engine/Log.h"

namespace Utils::ObjectPool::detail {

// More idle objects than this after a Get are reported as a possible leak.
inline constexpr std::size_t LeakThreshold = 100;

template <class T>
void CheckLeak(std::size_t queued) {
    if (queued > LeakThreshold) platform::Log::Error(FullTypeName<T>() + " !!!!可能存在泄漏!!!!");
}

template <class T>
void ReportNullReturn() {
    platform::Log::Error(FullTypeName<T>() + " ReturnObject == null");
}

}  // namespace Utils::ObjectPool::detail
