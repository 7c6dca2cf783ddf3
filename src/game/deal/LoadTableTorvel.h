#pragma once

#include "game/deal/LoadRoundTableBase.h"

// Torvel seeds: 52 pairs of a suit digit (1 Spade, 2 Club, 3 Diamond, 4 Heart, anything else Club)
// and a rank character. Pairs 1-28 are the tableau, column by column, or in dealing order when the id
// contains "speed"; pairs 29-52 the stock from its bottom to its top.
class LoadTableTorvel : public LoadRoundTableBase {
protected:
    std::string_view DefaultSeed() const override;
    void Decode(const std::string& tableId, std::string_view seed) override;
};
