#pragma once

#include <concepts>
#include <limits>

// Counters and sums that start from values read from files: a file may hold a counter already at
// its limit, so they stop at the limit instead of overflowing.
template <std::signed_integral T>
constexpr T SaturatingAdd(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SaturatingSub(T a, T b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr void SaturatingIncrement(T& counter) {
    counter = SaturatingAdd(counter, T{1});
}
