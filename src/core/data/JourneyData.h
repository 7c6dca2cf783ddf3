#pragma once

#include <map>

#include "core/data/JourneyActivityData.h"

namespace Modules::Journey::Config::Data {

// The saved Journey progress (save file "journey").
struct JourneyData {
    int currentActivityId = 0;                                  // 0 = none
    std::map<int, JourneyActivityData> journeyActivityDataMap;  // by activity id
    bool haveCollectionRemind = false;
    int unlockLevel = 0;         // level number still to be animated on the map; 0 = none
    int unlockCollectionId = 0;  // piece id still to be animated and announced; 0 = none
    // Seconds to the next activity event; the largest double when there is none.
    double activityRemainTime = 0;

    template <class V>
    void Fields(V& v) {
        v("currentActivityId", currentActivityId);
        v("journeyActivityDataMap", journeyActivityDataMap);
        v("haveCollectionRemind", haveCollectionRemind);
        v("unlockLevel", unlockLevel);
        v("unlockCollectionId", unlockCollectionId);
        v("activityRemainTime", activityRemainTime);
    }
};

}  // namespace Modules::Journey::Config::Data
