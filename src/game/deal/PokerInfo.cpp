/*
 * Builds a decoded card and derives its display fields, its area and its validity. Construction
 * accepts any number, so a bad rank survives until IsValid is asked.
 */
#include "game/deal/PokerInfo.h"

#include "game/deal/GameUIConst.h"
#include "game/deal/PokerConst.h"

PokerInfo::PokerInfo(PokerType type, int number, CardPos localPos, bool isFlip)
    : LocalPos(localPos), Type(type == PokerType::None ? PokerType::Club : type), Number(number), IsFlip(isFlip) {
    Refresh();
}

// The derived fields are stored copies, so code that changes Type or Number must call this again
// or they go stale.
void PokerInfo::Refresh() {
    PokerColor = GameUIConst::GetColor(Type);
    ValueStr = GameUIConst::GetValueStr(Number);
    TypeStr = PokerConst::GetPokerTypeStr(Type);
}

GameArea PokerInfo::gameArea() const {
    if (LocalPos.x < PokerConst::DealAreaIndex) return GameArea::Play;
    return LocalPos.x == PokerConst::DealAreaIndex ? GameArea::Deal : GameArea::Receive;
}

bool PokerInfo::IsValid() const {
    const int type = static_cast<int>(Type);
    return type >= 1 && type <= 4 && Number >= 1 && Number <= 13;
}
