#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/card/ESuit.h"
#include "core/condition/ConditionEnum.h"
#include "core/condition/ConditionRecorder.h"
#include "core/timer/STimer.h"

namespace Modules::Journey::Condition {

class ConditionManager {
public:
    // Loading: the "ConditionRecorder" table from the configuration bundle. A missing table leaves
    // the map empty and logs an error.
    static void Init();
    // Advances the challenge timer once a frame.
    static void Update();

    // Replaces the recorder map with the "ConditionRecorder" table: a JSON object keyed by goal type
    // number, rows by field name. A table that does not read leaves the map empty and logs an error.
    static bool LoadConditionRecorder(std::string_view tableText);

    // "<img src='ui://Main/Game_Img_Tip_{suit}'/> {rank name}"; a rank outside 1..13 shows its number.
    static std::string GetCardRichText(int number, ESuit type);
    // "<img src='ui://Main/Game_Img_Tip_{suit}'/>". A suit outside the members shows its number.
    static std::string GetCardTypeRichText(ESuit type);

    // The language key of each goal type's text, read by the rules engine.
    static inline std::map<ConditionEnum, ConditionRecorder> conditionRecorderMap;
    // The challenge timer, ticked every frame.
    static inline ::Utils::STimer timer;
};

}  // namespace Modules::Journey::Condition
