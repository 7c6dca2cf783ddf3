#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Utils::ObjectPool {

// First-in first-out queue on a ring of slots. Unlike std::deque it allocates only when it has to
// grow, so a pool whose queue has reached its working size lends and takes back without allocating.
template <class T>
class FifoQueue {
public:
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }

    void push_back(T value) {
        if (size_ == slots_.size()) Grow();
        slots_[(head_ + size_) % slots_.size()] = std::move(value);
        ++size_;
    }

    // The queue must not be empty.
    T pop_front() {
        T value = std::move(slots_[head_]);
        slots_[head_] = T();
        head_ = (head_ + 1) % slots_.size();
        --size_;
        return value;
    }

    void clear() {
        slots_.clear();
        head_ = size_ = 0;
    }

private:
    void Grow() {
        std::vector<T> grown(slots_.empty() ? 16 : slots_.size() * 2);
        for (std::size_t i = 0; i < size_; ++i) grown[i] = std::move(slots_[(head_ + i) % slots_.size()]);
        slots_ = std::move(grown);
        head_ = 0;
    }

    std::vector<T> slots_;
    std::size_t head_ = 0;
    std::size_t size_ = 0;
};

}  // namespace Utils::ObjectPool
