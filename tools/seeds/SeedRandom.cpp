#include "seeds/SeedRandom.h"

namespace seedgen {

std::uint32_t SeedRandom::Below(std::uint32_t n) {
    // Rejection keeps the draw uniform when n does not divide 2^32.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % n);
    std::uint64_t draw;
    do draw = _engine();
    while (draw >= limit);
    return static_cast<std::uint32_t>(draw % n);
}

}  // namespace seedgen
