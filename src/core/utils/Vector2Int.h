/*
 * Holds two whole-number components, zero by default and compared by value.
 */
#pragma once

namespace Utils {

struct Vector2Int {
    int x = 0, y = 0;
    bool operator==(const Vector2Int&) const = default;
};

}  // namespace Utils
