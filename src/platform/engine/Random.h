#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// The engine's random source. Tests and `--seed` make it repeatable; a generator can be injected.
class Random {
public:
    using Generator = std::function<uint32_t()>;

    // Uniform integer in [min, maxExclusive); returns min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Uniform float in [min, max], both ends possible.
    static float Range(float min, float max);
    // Uniform float in [0, 1].
    static float Value();

    static void SetSeed(uint32_t seed);
    static void SetGenerator(Generator generator);  // empty restores the seeded generator
};

}  // namespace platform
