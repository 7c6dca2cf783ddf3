/*
 * Holds three whole-number components, zero by default and compared by value.
 */
#pragma once

namespace Utils {

struct Vector3Int {
    int x = 0, y = 0, z = 0;
    bool operator==(const Vector3Int&) const = default;
};

}  // namespace Utils
