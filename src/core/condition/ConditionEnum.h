#pragma once

#include <cstdint>
#include <string>

#include "platform/json/JsonRecord.h"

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

// In tables a goal type is its number or its member name; it is written as its number.
template <>
struct platform::JsonConverter<ConditionEnum> {
    static bool Read(const Json& json, ConditionEnum& value, std::string& error);
    static Json Write(ConditionEnum value) { return Json(static_cast<std::int32_t>(value)); }
};
