#pragma once

#include "core/pool/IPoolObj.h"

class TimeTickRet : public Utils::ObjectPool::IPoolObj {
public:
    void OnSpawn() override { Time = 0; }
    void OnDespawn() override {}

    // Whole seconds of the hand clock.
    int Time = 0;
};
