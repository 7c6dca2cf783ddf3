#pragma once

// State of the adaptive deal pick (save file "seed").
struct TorvelSeedTriggerData {
    int DistributeValue = 0;  // difficulty column 3..9; 0 until the first adaptive pick
    int TriggerValue = 0;     // what a win is compared with
    bool IsReverse = false;   // the value wrapped around; the next adaptive pick starts again at 4

    template <class V>
    void Fields(V& v) {
        v("DistributeValue", DistributeValue);
        v("TriggerValue", TriggerValue);
        v("IsReverse", IsReverse);
    }
};
