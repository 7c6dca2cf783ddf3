#pragma once

#include "game/deal/LoadRoundTableBase.h"

// Dunmere seeds: 52 comma-separated numbers, 1-13 Clubs, 14-26 Hearts, 27-39 Spades, 40-52 Diamonds.
// Read from its end, a seed is the deck as dealt: the tableau row by row, then the stock from its
// bottom up; so the first number is the first card drawn. The channel stays None.
class LoadTableDunmere : public LoadRoundTableBase {
protected:
    std::string_view DefaultSeed() const override;
    void Decode(const std::string& tableId, std::string_view seed) override;
};
