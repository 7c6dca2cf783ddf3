#pragma once

#include "core/data/InGameSaveData.h"

// Start-up repair of the saved hand.
class DataChecker {
public:
    // A hand without seed id, or whose piles are not every card code 0..51 once, is dealt anew; the
    // player's next seed id is left alone.
    static void CheckData(InGameSaveData& record);
};
