#pragma once

#include "core/data/DateTime.h"

namespace Modules::Journey::Config::Data {

// One collection piece granted in an activity.
struct JourneyCollectionItemData {
    int id = 0;     // piece id
    int level = 0;  // global level id of the level whose win granted it
    DateTime unlockTime = DateTime::Now();

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("level", level);
        v("unlockTime", unlockTime);
    }
};

}  // namespace Modules::Journey::Config::Data
