#pragma once

#include <optional>

#include "core/pool/IPoolObj.h"
#include "rules/UserInput.h"

// What the debug auto-player chose this frame.
class OstrinRet : public Utils::ObjectPool::IPoolObj {
public:
    void OnSpawn() override { userInput.reset(); }
    void OnDespawn() override {}

    std::optional<UserInput> userInput;
};
