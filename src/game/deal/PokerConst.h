#pragma once

#include <string>
#include <string_view>

#include "game/deal/PokerType.h"

// The rank-text normaliser every decoder reads its ranks through.
class PokerConst {
public:
    // The x of a stock card's position; columns are 0..6.
    static constexpr int DealAreaIndex = 7;

    // "T", "0" -> "10"; "1" -> "A"; "11", "j" -> "J"; "12", "q" -> "Q"; "13", "k" -> "K"; any other text unchanged.
    static std::string DecodingValue(std::string_view text);
    // "A" 1, "T" and "0" 10, "J" 11, "Q" 12, "K" 13; otherwise the text as a whole integer, 0 when it is not one.
    static int DecodingNumber(std::string_view text);
    // The suit symbol followed by the emoji presentation selector; empty for no suit.
    static std::string GetPokerTypeStr(PokerType type);
    // The card face's item URL in the current style (the normal style's pattern when the style has
    // none); a type of None is read as Club.
    static std::string GetPokerUrl(PokerType type, int number);
};
