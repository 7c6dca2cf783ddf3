#pragma once

#include <cstdint>

// The goal type of a hand. The values are keys of the "ConditionRecorder" table and of the level table.
enum class ConditionEnum : std::int32_t {
    Win = 0,
    ShowCard = 1,
    ShowCardByType = 2,
    ReceivingOneCard = 3,
    ReceivingTwoCard = 4,
    ReceivingCard = 5,
    WinInStep = 6,
};
