#pragma once

#include <cstdint>
#include <vector>

namespace solver {

// The transposition table: a set of position keys with open addressing, growing at half full. Key 0
// stands for an empty slot, so a key of 0 is stored as 1.
class SeenSet {
public:
    explicit SeenSet(std::size_t expected) : _slots(Capacity(expected), 0) {}

    // True when `key` was not in the set yet.
    bool Insert(std::uint64_t key) {
        if (key == 0) key = 1;
        if ((_count + 1) * 2 > _slots.size()) Grow();
        if (!Place(_slots, key)) return false;
        ++_count;
        return true;
    }

private:
    static std::size_t Capacity(std::size_t expected) {
        std::size_t capacity = 1024;
        while (capacity < expected * 2) capacity *= 2;
        return capacity;
    }

    static bool Place(std::vector<std::uint64_t>& slots, std::uint64_t key) {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t i = static_cast<std::size_t>(key) & mask;; i = (i + 1) & mask) {
            if (slots[i] == key) return false;
            if (slots[i] == 0) {
                slots[i] = key;
                return true;
            }
        }
    }

    void Grow() {
        std::vector<std::uint64_t> bigger(_slots.size() * 2, 0);
        for (const std::uint64_t key : _slots) {
            if (key != 0) Place(bigger, key);
        }
        _slots.swap(bigger);
    }

    std::vector<std::uint64_t> _slots;
    std::size_t _count = 0;
};

}  // namespace solver
