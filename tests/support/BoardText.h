#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/card/PokerCard.h"
#include "core/data/GlobalSaveData.h"
#include "core/data/InGameSaveData.h"

// Boards for tests, written as piles of cards. A card is its rank (A 2..10 J Q K) and suit (S D C H):
// "QH" is the Queen of Hearts. One pile per line, each listed bottom to top:
//
//     F0: AH 2H            foundation piles F0..F3
//     T2: 9C 4D | 7S 6H    column T0..T6: face-down cards | face-up cards (no bar: all face up)
//     S: 2C 3C             stock (last = next drawn)
//     W: 9D                waste (last = playable)
//     flipped              the stock has been drawn through once
//
// Piles not named are empty. A malformed board fails the test that builds it.
namespace BoardText {

PokerCard Card(std::string_view text);
std::vector<PokerCard> Cards(std::string_view text);
// The in-game record of a hand in play holding that board.
InGameSaveData Record(std::string_view board);
// A standard deal of a shuffled deck (column c: c face-down cards and one face-up; 24 in the stock).
InGameSaveData Deal(unsigned seed);
// Every pile of the record as text, one line per non-empty pile, in the board format above.
std::string Describe(const InGameSaveData& record);

}  // namespace BoardText

// The settings record the settings store reads in these tests, back at its defaults.
GlobalSaveData& DefaultSettings();

// Test failures print cards as text.
inline void PrintTo(const PokerCard& card, std::ostream* out) { *out << card.ToString(); }
