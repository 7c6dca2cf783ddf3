#pragma once

#include <string>

#include "seeds/Deal.h"
#include "seeds/SeedFormat.h"

namespace seedgen {

// Writes a deal in a source's seed format, the inverse of the game's decoders.
class SeedEncoder {
public:
    static std::string Encode(const Deal& deal, SeedFormat format);

private:
    static std::string Penko(const Deal& deal);
    static std::string Dunmere(const Deal& deal);
    static std::string Torvel(const Deal& deal, bool dealingOrder);
};

}  // namespace seedgen
