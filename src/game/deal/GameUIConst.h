#pragma once

#include <string>

#include "game/deal/PokerColor.h"
#include "game/deal/PokerType.h"
#include "platform/engine/Vec.h"

// Timing and spacing of the card animations. The three flight times are mutable: the debug panel
// changes the long one while the game runs.
struct GameUIConst {
    static inline float MOVE_TIME_SHORT = 0.2f;
    static inline float MOVE_TIME_LONG = 0.36f;
    static inline float MOVE_VELOCITY_AVE = 1500.0f;

    static constexpr float CARD_CLOSE_PADDING = 23.0f;
    static constexpr float CARD_PADDING = 100.0f;
    static constexpr float TIME_FLY_CARD = 0.33f;
    static constexpr float TIME_FLY_CARD_WAIT = 0.0667f;
    static constexpr float DRAG_OFFSET = 10.0f;
    static constexpr float HINT_LIGHT_DEALTIME = 0.8f;
    static constexpr float HINT_LIGHTMOVE_TIME = 0.36f;
    static constexpr float AUTO_COMPLETE_TIME_SLEEP_MIN = 0.033f;

    // Straight-line distance over speed.
    static float CalSpeedToTimeAve(platform::Vec2 current, platform::Vec2 target, float speed);
    // Clamped to MOVE_TIME_SHORT..MOVE_TIME_LONG.
    static float BalanceTime(float time);
    static PokerColor GetColor(PokerType type);
    static std::string GetValueStr(int value);
};
