#pragma once

#include <string>

#include "core/data/DateTime.h"
#include "core/utils/JsonConverters.h"
#include "core/utils/Vector2Int.h"

namespace Modules::Journey::Config::Recorder {

// One row of the activity table. Its key is the activity id; its levels are the global level ids
// levelRange.x .. levelRange.y, level number n being x + n - 1.
struct JourneyActivityRecorder {
    int id = 0;  // never read: the table key is the activity id
    std::string nameLanguage = "name";
    std::string infoLanguage = "info";
    std::string image;
    // Absolute instants, taken once when the table is read: local wall-clock times in the text.
    DateTime startTime = DateTime::Now();
    DateTime endTime = DateTime::Now();  // exclusive
    Utils::Vector2Int levelRange;

    // N, the number of levels.
    int LevelCount() const { return levelRange.y - levelRange.x + 1; }
    int GlobalLevelId(int levelNumber) const { return levelRange.x + levelNumber - 1; }
    int LevelNumber(int globalLevelId) const { return globalLevelId - levelRange.x + 1; }

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("nameLanguage", nameLanguage);
        v("infoLanguage", infoLanguage);
        v("image", image);
        v("startTime", startTime);
        v("endTime", endTime);
        v("levelRange", levelRange);
    }
};

}  // namespace Modules::Journey::Config::Recorder
