#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/GObjectPool.h"

namespace platform {
class GObject;
}

// The one pool of table objects (card views, slots, flight nodes, receive effects).
class SceneObjectPool {
public:
    static SceneObjectPool& Instance();
    // Disposes every object, lent or pooled, and drops the pool (the quit path).
    static void Shutdown();
    static void ResetForTests() { Shutdown(); }

    // Visible and touchable, listed as lent.
    std::shared_ptr<platform::GObject> GetObject(const std::string& url);
    // The caller takes the object out of its display parent first.
    void ReturnObject(const std::shared_ptr<platform::GObject>& object);
    int LentCount() const { return static_cast<int>(_coms.size()); }

private:
    platform::GObjectPool _pool;
    std::vector<std::shared_ptr<platform::GObject>> _coms;
};
