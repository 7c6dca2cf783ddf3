#pragma once

#include <string>
#include <vector>

#include "core/pool/IPoolObj.h"
#include "core/pool/ObjPool.h"

namespace pooltest {

// Writes each hook call into a shared journal, with the id of the object it ran on.
struct Probe : Utils::ObjectPool::IPoolObj {
    static inline std::vector<std::string> journal;
    static inline int made = 0;

    int id = ++made;
    void OnSpawn() override { journal.push_back("spawn " + std::to_string(id)); }
    void OnDespawn() override;
};

// Notes how many objects were queued when the hook ran, to show it runs before the object is queued.
inline void Probe::OnDespawn() {
    journal.push_back("despawn " + std::to_string(id) + " queued " +
                      std::to_string(Utils::ObjectPool::ObjPool<Probe>::Count()));
}

enum class Item { A, B };

struct Outer {
    struct Inner {};
};

template <class T>
struct Box {};

}  // namespace pooltest
