#pragma once

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/config/RoundTableData.h"

// The 52 card codes in a seeded order: a deal in laying order (28 tableau cards column by column,
// then the stock from its bottom up).
inline std::vector<int> ShuffledCodes(unsigned seed) {
    std::vector<int> codes(52);
    std::iota(codes.begin(), codes.end(), 0);
    std::shuffle(codes.begin(), codes.end(), std::mt19937(seed));
    return codes;
}

// The deal in laying order written as a Penko seed: one letter per card (a-m Clubs, n-z Hearts, A-M
// Diamonds, N-Z Spades, Ace to King), columns of 1..7 letters, then the 24 stock letters.
inline std::string PenkoSeed(const std::vector<int>& codes) {
    const auto letter = [](int code) {
        const int rank = code / 4 + 1;
        switch (code % 4 + 1) {
        case 1: return static_cast<char>('N' + rank - 1);
        case 2: return static_cast<char>('A' + rank - 1);
        case 3: return static_cast<char>('a' + rank - 1);
        default: return static_cast<char>('n' + rank - 1);
        }
    };
    std::string seed;
    std::size_t next = 0;
    for (std::size_t group = 1; group <= 8; ++group) {
        const std::size_t size = group <= 7 ? group : codes.size() - next;
        for (std::size_t i = 0; i < size; ++i) seed += letter(codes[next++]);
        seed += group <= 7 ? ",1;" : ",0";
    }
    return seed;
}

inline RoundTableData PenkoRow(const std::string& tableId, unsigned seed, const std::string& winningRate = "0.5") {
    return RoundTableData{tableId, PenkoSeed(ShuffledCodes(seed)), 1, winningRate};
}
