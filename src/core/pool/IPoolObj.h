#pragma once

namespace Utils::ObjectPool {

// Hooks through which a pooled object learns that it is lent (OnSpawn) and returned (OnDespawn).
// Each pooled type resets itself in one of the two.
class IPoolObj {
public:
    virtual ~IPoolObj() = default;
    virtual void OnSpawn() = 0;
    virtual void OnDespawn() = 0;
};

}  // namespace Utils::ObjectPool
