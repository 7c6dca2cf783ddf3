#pragma once

#include <bit>
#include <cstdint>

#include "core/card/PokerCard.h"

// A set of cards as one bit per card code: copying, union and look-up cost nothing and never allocate,
// which the analyses need because they build and compare sets several times per frame. Like a set of
// PokerCard it ignores the Empty flag (the EmptyCard is the Ace of Spades). A card outside the deck
// (a code outside 0..51) is never a member.
class CardSet {
public:
    static constexpr int CardCount = 52;

    static bool InDeck(const PokerCard& card) {
        const int code = card.Serialize();
        const int suit = static_cast<int>(card.Suit);
        return code >= 0 && code < CardCount && suit >= 1 && suit <= 4;
    }

    bool Contains(const PokerCard& card) const { return InDeck(card) && (_bits & Bit(card.Serialize())) != 0; }

    // True when the card was not yet a member. A card outside the deck is not added.
    bool Add(const PokerCard& card) {
        if (!InDeck(card)) return false;
        const std::uint64_t bit = Bit(card.Serialize());
        const bool added = (_bits & bit) == 0;
        _bits |= bit;
        return added;
    }

    void AddRange(const CardSet& other) { _bits |= other._bits; }
    void Clear() { _bits = 0; }
    int Count() const { return std::popcount(_bits); }
    bool Empty() const { return _bits == 0; }

    // Members of one suit: card codes of a suit are every fourth bit.
    int CountOfSuit(ESuit suit) const {
        const int offset = static_cast<int>(suit) - 1;
        if (offset < 0 || offset > 3) return 0;
        return std::popcount(_bits & (SuitMask << offset));
    }

    // Visits the members by card code, lowest first.
    template <class F>
    void ForEach(F&& visit) const {
        for (std::uint64_t rest = _bits; rest != 0; rest &= rest - 1) {
            visit(PokerCard::Deserialize(std::countr_zero(rest)));
        }
    }

    bool operator==(const CardSet& other) const = default;

private:
    static constexpr std::uint64_t SuitMask = 0x1111111111111ULL;  // codes 0, 4, ..., 48

    static std::uint64_t Bit(int code) { return std::uint64_t{1} << code; }

    std::uint64_t _bits = 0;
};
