/*
 * Forwards card face lookups and folds running card numbers into ranks.
 */
#include "view/win/WinAnimationConst.h"

#include "game/deal/PokerConst.h"

std::string WinAnimationConst::LoadPokerImage(PokerType type, int number) {
    return PokerConst::GetPokerUrl(type, number);
}

int WinAnimationConst::PrintCardNormalValue(int n) {
    // 26 leaves 0 and becomes 13, while 27 becomes 1.
    const int value = n % WinAnimationPokerTypeCount;
    return value == 0 ? WinAnimationPokerTypeCount : value;
}
