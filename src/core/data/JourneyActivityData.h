#pragma once

#include <vector>

#include "core/data/JourneyCollectionItemData.h"

namespace Modules::Journey::Config::Data {

// Progress of one Journey activity.
struct JourneyActivityData {
    int currentLevel = 1;  // level number of the next level to play; past the last = finished
    bool haveShowActivityTip = false;
    std::vector<JourneyCollectionItemData> getCollectionItemDataList;  // in the order granted

    void Clear() {
        currentLevel = 1;
        haveShowActivityTip = false;
        getCollectionItemDataList.clear();
    }

    template <class V>
    void Fields(V& v) {
        v("currentLevel", currentLevel);
        v("haveShowActivityTip", haveShowActivityTip);
        v("getCollectionItemDataList", getCollectionItemDataList);
    }
};

}  // namespace Modules::Journey::Config::Data
