#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/card/PokerCard.h"
#include "core/condition/ConditionEnum.h"

// The goal of a hand, parsed from the level table's type and value text (parts joined by ";", a suit as
// its member name or number, ranks and counts as integers; a missing or unreadable part reads as 0).
struct WinCondition {
    ConditionEnum Type = ConditionEnum::Win;
    std::string ConditionValue;
    ESuit ShowSuit = ESuit::Heart;
    int NeedNumber = 0;
    // The goal cards, shared by every copy of one goal, so copying a goal never copies its cards.
    std::shared_ptr<const std::vector<PokerCard>> NeedCardList = std::make_shared<const std::vector<PokerCard>>();
    // Foundation count at the last text update (ReceivingCard only).
    int LastNumber = 0;

    WinCondition() = default;
    WinCondition(ConditionEnum conditionType, std::string conditionValue);
};
