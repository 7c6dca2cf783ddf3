/*
 * Draws all numbers from one shared source: the injected generator if there is one, else a
 * Mersenne Twister seeded from the system. The state has no lock.
 */
#include "platform/engine/Random.h"

#include <random>

namespace platform {
namespace {

struct RandomState {
    std::mt19937 engine{std::random_device{}()};
    Random::Generator injected;
    uint32_t Next() { return injected ? injected() : static_cast<uint32_t>(engine()); }
};

RandomState& State() {
    static RandomState state;
    return state;
}

}  // namespace

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first, because the span of the full int range does not fit an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejection keeps the draw uniform for spans that do not divide 2^32.
    uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t draw;
    do draw = State().Next();
    while (draw >= limit);
    return static_cast<int>(min + static_cast<int64_t>(draw % span));
}

float Random::Value() { return static_cast<float>(State().Next() / 4294967295.0); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

void Random::SetSeed(uint32_t seed) {
    State().engine.seed(seed);
    // An injected generator would otherwise hide the new seed.
    State().injected = nullptr;
}

void Random::SetGenerator(Generator generator) { State().injected = std::move(generator); }

}  // namespace platform
