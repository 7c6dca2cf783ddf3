#pragma once

#include "platform/engine/Routine.h"

// The staged start-up behind the loading page.
class LoadingHandler {
public:
    static platform::Routine Load();
};
