#pragma once

#include <optional>
#include <string>

#include "core/pool/IPoolObj.h"

class GuideRet : public Utils::ObjectPool::IPoolObj {
public:
    void OnSpawn() override { GuideValue.reset(); }
    void OnDespawn() override {}

    // The beginner tip sentence, or null when there is none.
    std::optional<std::string> GuideValue;
};
