#pragma once

#include <string>

#include "core/condition/ConditionEnum.h"

namespace Modules::Journey::Config::Recorder {

// One row of the level table, keyed by global level id: the deal and the challenge of a level and
// the piece its win grants.
struct JourneyLevelRecorder {
    int id = 0;            // never read: the table key is the global level id
    int level = 0;         // never read
    int collectionId = 0;  // piece granted by a win; 0 = none
    ConditionEnum condition = ConditionEnum::Win;
    std::string conditionValue;
    std::string seedId;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("level", level);
        v("collectionId", collectionId);
        v("condition", condition);
        v("conditionValue", conditionValue);
        v("seedId", seedId);
    }
};

}  // namespace Modules::Journey::Config::Recorder
