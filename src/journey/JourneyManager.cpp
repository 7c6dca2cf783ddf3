/*
 * Keeps the Journey inactive: its steps do nothing, and the two methods that answer return false.
 * None of them touches the static fields of the class, so they can be called in any order.
 */
#include "journey/JourneyManager.h"

namespace Modules::Journey {

void JourneyManager::AbTest() {}
void JourneyManager::Init() {}
void JourneyManager::Update() {}

bool JourneyManager::CheckActivity() { return false; }

bool JourneyManager::GetLevelParam(std::string& seedId, ConditionEnum& conditionEnum, std::string& conditionValue,
                                   int& playNumber) {
    // The outputs are reset despite the false answer, so no earlier level's values linger.
    seedId.clear();
    conditionEnum = ConditionEnum::Win;
    conditionValue.clear();
    playNumber = 0;
    return false;
}

void JourneyManager::ExitJourney(const std::function<void()>& /*startClickCallback*/) {}
void JourneyManager::Complete() {}
void JourneyManager::CheckByLevelComplete() {}

void JourneyManager::SetCurrentActivityLevel(int /*level*/) {}

void JourneyManager::ClearCurrentActivity() {}

void JourneyManager::ClearAllActivity() {}

}  // namespace Modules::Journey
