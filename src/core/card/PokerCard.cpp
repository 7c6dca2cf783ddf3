/*
 * Converts cards to and from their code, and hashes and prints them. Empty plays no part in any of
 * these.
 */
#include "core/card/PokerCard.h"

#include <cstdint>

namespace {

// Each suit character is followed by U+FE0F, the emoji presentation selector.
std::string_view SuitSymbol(ESuit suit) {
    switch (suit) {
    case ESuit::Spade: return "\u2660\uFE0F";
    case ESuit::Diamond: return "\u2666\uFE0F";
    case ESuit::Club: return "\u2663\uFE0F";
    case ESuit::Heart: return "\u2665\uFE0F";
    }
    return {};
}

}  // namespace

const PokerCard PokerCard::EmptyCard{true, ESuit::Spade, ERank::Ace};

// The Queen of Hearts gives (12 - 1) * 4 + (4 - 1) = 47.
int PokerCard::Serialize() const { return (static_cast<int>(Rank) - 1) * 4 + (static_cast<int>(Suit) - 1); }

PokerCard PokerCard::Deserialize(int code) {
    // Code 47 gives suit 47 % 4 + 1 = 4 and rank 47 / 4 + 1 = 12. Empty comes back false, so
    // EmptyCard, whose code is 0, returns as a real Ace of Spades.
    return {false, static_cast<ESuit>(code % 4 + 1), static_cast<ERank>(code / 4 + 1)};
}

std::optional<PokerCard> PokerCard::TryDeserialize(int code) {
    if (code < 0 || code > 51) return std::nullopt;
    return Deserialize(code);
}

std::size_t PokerCard::GetHashCode() const {
    return std::hash<std::int32_t>()(static_cast<std::int32_t>(Suit)) * 31 + static_cast<std::size_t>(Rank);
}

std::string PokerCard::ToString() const {
    std::string text = "[";
    text += SuitSymbol(Suit);
    text += RankText(Rank);
    text += "]";
    return text;
}
