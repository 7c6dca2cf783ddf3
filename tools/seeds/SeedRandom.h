#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <utility>

namespace seedgen {

// The generator's only random source. The engine and the draws are fixed by the standard, so a seed
// gives the same tables with every compiler and library.
class SeedRandom {
public:
    explicit SeedRandom(std::uint32_t seed) : _engine(seed) {}

    // Uniform in [0, n); n must be positive.
    std::uint32_t Below(std::uint32_t n);

    template <class T, std::size_t N>
    void Shuffle(std::array<T, N>& items) {
        for (std::size_t i = N; i > 1; --i) std::swap(items[i - 1], items[Below(static_cast<std::uint32_t>(i))]);
    }

private:
    std::mt19937 _engine;
};

}  // namespace seedgen
