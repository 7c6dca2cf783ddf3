#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"

namespace platform {

// Where a scene object stands in its parent's space; the host that shows it reads it.
struct Transform {
    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
};

// A scene object: a name, a transform and its components, in the order they were added.
class GameObject {
public:
    explicit GameObject(std::string name) : name_(std::move(name)), id_(++lastId_) {}
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    // Unique in the run: holders that do not own the object keep this and ask the scene for it.
    uint64_t Id() const { return id_; }
    bool IsDestroyed() const { return destroyed_; }
    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    // The component's OnCreate runs during the add.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsDestroyed()) return typed;
        return nullptr;
    }

    // Destruction is deferred to the frame's disposal step.
    void Destroy();

private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> component);

    std::string name_;
    uint64_t id_;
    static inline uint64_t lastId_ = 0;
    bool destroyed_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform
