/*
 * Computes flight times for card animations and turns suits and ranks into colours and text. The
 * distance-based time is unclamped until a caller passes it through BalanceTime.
 */
#include "game/deal/GameUIConst.h"

#include <cmath>

float GameUIConst::CalSpeedToTimeAve(platform::Vec2 current, platform::Vec2 target, float speed) {
    const float dx = target.x - current.x, dy = target.y - current.y;
    return std::sqrt(dx * dx + dy * dy) / speed;
}

float GameUIConst::BalanceTime(float time) {
    // Both limits are read on every call, so a changed MOVE_TIME_LONG affects later flights; at
    // 0.36, a time of 0.5 becomes 0.36.
    if (time < MOVE_TIME_SHORT) time = MOVE_TIME_SHORT;
    if (time > MOVE_TIME_LONG) time = MOVE_TIME_LONG;
    return time;
}

PokerColor GameUIConst::GetColor(PokerType type) {
    switch (type) {
    case PokerType::Spade:
    case PokerType::Club: return PokerColor::Black;
    case PokerType::Diamond:
    case PokerType::Heart: return PokerColor::Red;
    default: return PokerColor::None;
    }
}

std::string GameUIConst::GetValueStr(int value) {
    switch (value) {
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default: return std::to_string(value);
    }
}
