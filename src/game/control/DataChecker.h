#pragma once

#include "core/data/InGameSaveData.h"

// Start-up repair of the saved hand.
class DataChecker {
public:
    // A hand without seed id, or whose piles are not every card code 0..51 once, is dealt anew; the
    // player's next seed id is left alone. An undo list that does not replay is dropped (logged); the
    // hand itself stays.
    static void CheckData(InGameSaveData& record);
    // Whether every saved action, the last first, can be undone on a copy of the board, each step
    // taken as recorded and leaving 52 distinct cards.
    static bool UndoListReplays(const InGameSaveData& record);
};
