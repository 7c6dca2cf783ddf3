#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "core/card/ColorCard.h"
#include "core/card/EColor.h"
#include "core/card/ERank.h"
#include "core/card/ESuit.h"

struct PokerCard {
    // Marks the placeholder the board hands out for "no card"; a real card has it false.
    bool Empty = false;
    ESuit Suit{};
    ERank Rank{};

    // An empty-flagged Ace of Spades.
    static const PokerCard EmptyCard;

    // Diamonds and Hearts are red, Spades and Clubs black; so the EmptyCard is black.
    EColor Color() const { return static_cast<EColor>(static_cast<std::int32_t>(Suit) & 1); }
    ::ColorCard ColorCard() const { return {Color(), Rank}; }

    // The card code 0..51 of the save record and scoring: (Rank - 1) * 4 + (Suit - 1).
    int Serialize() const;
    // The inverse of Serialize; does not check its range (a code outside 0..51 gives a card outside the deck).
    static PokerCard Deserialize(int code);
    // Deserialize for codes read from outside: no card unless the code is 0..51.
    static std::optional<PokerCard> TryDeserialize(int code);

    // Suit and rank only: Empty is ignored, so the EmptyCard equals the Ace of Spades, and so do
    // operator== and the hash, which sets and lists of cards rely on.
    bool Equals(const PokerCard& other) const { return Suit == other.Suit && Rank == other.Rank; }
    bool operator==(const PokerCard& other) const { return Equals(other); }
    std::size_t GetHashCode() const;

    // "[" + suit symbol + rank text + "]", e.g. the Queen of Hearts is [♥️Q].
    std::string ToString() const;
};

template <>
struct std::hash<PokerCard> {
    std::size_t operator()(const PokerCard& card) const { return card.GetHashCode(); }
};
