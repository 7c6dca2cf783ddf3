#pragma once

#include <cstdint>

#include "core/card/EArea.h"
#include "core/card/Move.h"
#include "rules/MoveRet.h"

// The tracking class of a played move. There is no 10.
enum class EMoveCode : std::int32_t {
    TableauToFundamental = 1,
    TableauToTableauFlip = 2,
    TableauCauseEmpty = 3,
    StockToFundamental = 4,
    StockToTableauNotCauseFlip = 5,
    StockToTableauCauseFlip = 6,
    FundamentalToTableauCauseFlip = 7,
    TableauToTableauCauseReceive = 8,
    NoSense = 9,
    TableauToFundamentalFlip = 11,
    Back = 12,
};

class MoveHelper {
public:
    static bool Is(const Move& move, EArea fromArea, EArea toArea) {
        return IsFrom(move, fromArea) && IsTo(move, toArea);
    }
    static bool IsFrom(const Move& move, EArea area) { return move.From.Area == area; }
    static bool IsTo(const Move& move, EArea area) { return move.To.Area == area; }
    static bool IsStockToTableau(const Move& move) { return Is(move, EArea::Stock, EArea::Tableau); }
    static bool IsStockToFundamental(const Move& move) { return Is(move, EArea::Stock, EArea::Fundamental); }

    // First matching rule on the played move and the record's flags; a refused (zero) move is Back.
    static EMoveCode MoveCode(const MoveRet& moveRet);
};
