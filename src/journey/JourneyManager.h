#pragma once

#include <functional>
#include <string>

#include "core/condition/ConditionEnum.h"
#include "core/data/JourneyData.h"
#include "core/utils/Multicast.h"

namespace Modules::Journey {

// The Journey meta-game. Its levels, activities and screens come later; until then the Journey is
// off, has no activity and no level to hand out.
class JourneyManager {
public:
    static inline const std::string journeyMainUIName = "journey_mainpage";
    static inline const std::string journeyPlayUIName = "journey_playpage";
    static inline const std::string journeyConditionCompleteUIName = "journey_winpage";
    static inline const std::string mainPanelJourneyButton = "main_journey";
    static inline const std::string journey_sorry_newgame = "journey_sorry_newgame";
    static inline const std::string journey_sorry_goback = "journey_sorry_goback";

    // The Journey is on.
    static inline bool enableJourney = false;
    // The saved record in use.
    static inline Config::Data::JourneyData journeyData;
    // Fired at the end of every activity check.
    static inline ::Utils::Multicast<> journeyActivityChangeCallback;

    // Loading: the A/B switch, then the tables and the record.
    static void AbTest();
    static void Init();
    // Advances the Journey timers once a frame.
    static void Update();

    // Chooses the current activity; true when its new-activity tip is still to be shown.
    static bool CheckActivity();
    // The parameters of the current activity's next level; false when there is none.
    static bool GetLevelParam(std::string& seedId, ConditionEnum& conditionEnum, std::string& conditionValue,
                              int& playNumber);
    // The player left the Journey; the new-activity tip may open with the start action.
    static void ExitJourney(const std::function<void()>& startClickCallback);
    // A level was won: its challenge-complete banner opened.
    static void Complete();
    // After a won level, once the map has been reopened.
    static void CheckByLevelComplete();

    // Debug panel: easy goals for every level while set.
    static inline bool easyMode = false;
    // Debug panel: jumps the current activity to the level number.
    static void SetCurrentActivityLevel(int level);
    static void ClearCurrentActivity();
    static void ClearAllActivity();
};

}  // namespace Modules::Journey
