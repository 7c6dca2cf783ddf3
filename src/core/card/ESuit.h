#pragma once

#include <cstdint>
#include <string>

// The values are part of the save format and of tracking.
enum class ESuit : std::int32_t { Spade = 1, Diamond = 2, Club = 3, Heart = 4 };

// The enumeration name ("Spade".."Heart") that asset keys and item URLs are built from; the number
// for a value outside the enumeration.
inline std::string SuitName(ESuit suit) {
    switch (suit) {
    case ESuit::Spade: return "Spade";
    case ESuit::Diamond: return "Diamond";
    case ESuit::Club: return "Club";
    case ESuit::Heart: return "Heart";
    }
    return std::to_string(static_cast<std::int32_t>(suit));
}
