#pragma once

#include <optional>
#include <utility>

namespace Utils {

namespace detail {
template <class T>
inline constexpr bool IsOptional = false;
template <class U>
inline constexpr bool IsOptional<std::optional<U>> = true;
}  // namespace detail

// Holds at most one pending item; a newer item replaces a pending one. When T can be null (a pointer,
// a smart pointer or an optional) a null item is ignored, so it never wipes a pending one; for any other
// T every Set sets. Single thread: there is no lock.
template <class T>
class SingleItemContainer {
public:
    void Set(T item) {
        if (IsNull(item)) return;
        _item = std::move(item);
        _hasItem = true;
    }

    // Hands out the pending item and empties the container; without one, item becomes T's default.
    bool TryTake(T& item) {
        if (!_hasItem) {
            item = T{};
            return false;
        }
        item = std::move(_item);
        _item = T{};
        _hasItem = false;
        return true;
    }

    bool HasItem() const { return _hasItem; }

private:
    static bool IsNull(const T& item) {
        if constexpr (detail::IsOptional<T>) {
            return !item.has_value();
        } else if constexpr (requires(const T& t) { t == nullptr; }) {
            return item == nullptr;
        } else {
            return false;
        }
    }

    T _item{};
    bool _hasItem = false;
};

}  // namespace Utils
