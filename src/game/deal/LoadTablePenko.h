#pragma once

#include "game/deal/LoadRoundTableBase.h"

// Penko seeds: ';'-separated groups, each a run of letters and an ignored ",flag". Groups 1-7 are
// columns 1-7 bottom to top, group 8 the stock from its bottom to its top. a..m are the Clubs Ace to
// King, n..z the Hearts, A..M the Diamonds, N..Z the Spades; any other character is the Ten of Clubs.
// Of several rows with the same id the last counts.
class LoadTablePenko : public LoadRoundTableBase {
protected:
    std::string_view DefaultSeed() const override;
    bool TakesLastRow() const override { return true; }
    void Decode(const std::string& tableId, std::string_view seed) override;
};
