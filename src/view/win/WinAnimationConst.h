#pragma once

#include <string>

#include "game/deal/PokerType.h"

// The win animation's card numbers and addresses.
struct WinAnimationConst {
    static constexpr int WinAnimationPokerCount = 52;
    static constexpr int WinAnimationPokerType = 4;
    static constexpr int WinAnimationPokerTypeCount = 13;
    static constexpr const char* WinAnimationPokerItemUrl = "ui://Main/WinAnimationPokerItem";

    // The card face in the current style.
    static std::string LoadPokerImage(PokerType type, int number);
    // n mod 13, with 0 read as 13.
    static int PrintCardNormalValue(int n);
};
