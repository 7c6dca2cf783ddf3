#pragma once

#include <functional>

namespace SDK::Track {

// What the events report from the layers above tracking: the deal selection and the Journey. The
// composition root fills it at start; a query left unset answers 0 (a classic hand, no adaptive
// pick yet).
struct TrackQueries {
    // The deal selection's distribute value, 0 before its first adaptive pick.
    std::function<int()> DistributeValue;
    // 1 while a Journey hand is played, else 0.
    std::function<int()> CurrentGameType;
    // The Journey activity of the hand in play, 0 outside the Journey.
    std::function<int()> CurrentActivityId;
    // The current activity's level number, 0 without an activity.
    std::function<int()> CurrentLevelId;
    // The collection id that a level number of the current activity grants, 0 for none.
    std::function<int(int level)> CollectionIdByLevel;

    static TrackQueries& Instance() {
        static TrackQueries queries;
        return queries;
    }
    static int Ask(const std::function<int()>& query) { return query ? query() : 0; }
    void ResetForTests() { *this = {}; }
};

}  // namespace SDK::Track
