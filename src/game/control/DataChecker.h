#pragma once

#include "core/data/InGameSaveData.h"

// Start-up repair of the saved hand.
class DataChecker {
public:
    // A hand without seed id, or whose piles are not every card code 0..51 once, is dealt anew (logged,
    // the file kept aside); the player's next seed id is left alone. An undo list that does not replay
    // is dropped (logged, the file kept aside); the hand itself stays. Counters and marks outside what
    // play can make of them are brought into range, one log line per field.
    static void CheckData(InGameSaveData& record);
    // Before a new player's first deal: a hand in play saved beside a player record that starts over
    // (its file was lost) is kept aside with a line saying so, since the deal replaces it.
    static void KeepHandInPlayAside(const InGameSaveData& record);
    // Whether every saved action, the last first, can be undone on a copy of the board, each step
    // taken as recorded and leaving 52 distinct cards.
    static bool UndoListReplays(const InGameSaveData& record);
    // Brings every counter, mark and undo entry's figures into the range play can give them, so that
    // the sums and differences of the hand cannot overflow; one warning per field that was outside.
    static void BringIntoRange(InGameSaveData& record);
};
