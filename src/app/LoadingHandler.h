#pragma once

#include "platform/engine/Routine.h"

// The staged start-up: configuration tables, the new-day reset, the deal and level state, the UI
// packages, adverts, the Journey and the challenges, then the notice to the Java layer.
class LoadingHandler {
public:
    static platform::Routine Load();
    // Waits for the configuration tables, then hands each to its user.
    static platform::Routine InitConfigs();
    // The daily counters start again on the first start of a day.
    static void CheckNewDay();
    static void InitMapAndLevel();
};
