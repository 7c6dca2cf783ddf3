#include "view/card/SceneObjectPool.h"

#include <algorithm>

#include "platform/engine/Scene.h"
#include "platform/gui/GComponent.h"
#include "platform/gui/GObject.h"

namespace {

std::unique_ptr<SceneObjectPool>& Slot() {
    static std::unique_ptr<SceneObjectPool> pool;
    return pool;
}

}  // namespace

SceneObjectPool& SceneObjectPool::Instance() {
    if (!Slot()) {
        // The parking object only marks the pool in the scene; the pool itself lives here.
        auto& scene = platform::Scene::Instance();
        if (!scene.Find("SceneObjectPool")) scene.CreateObject("SceneObjectPool");
        Slot() = std::make_unique<SceneObjectPool>();
    }
    return *Slot();
}

void SceneObjectPool::Shutdown() {
    if (auto pool = std::move(Slot())) {
        for (const auto& object : pool->_coms)
            if (object) object->Dispose();
        pool->_coms.clear();
        pool->_pool.Clear();
    }
}

std::shared_ptr<platform::GObject> SceneObjectPool::GetObject(const std::string& url) {
    auto object = _pool.GetObject(url);
    if (!object) return nullptr;
    object->SetVisible(true);
    object->SetTouchable(true);
    _coms.push_back(object);
    return object;
}

void SceneObjectPool::ReturnObject(const std::shared_ptr<platform::GObject>& object) {
    if (!object) return;
    std::erase(_coms, object);
    // A pooled object must not stay in the tree, however it was handed back.
    object->RemoveFromParent();
    object->SetVisible(false);
    object->SetTouchable(false);
    _pool.ReturnObject(object);
}
