#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace platform {

// The scene: owns every scene object and runs their components' hooks in the order they were added.
class Scene {
public:
    static Scene& Instance();

    GameObject& CreateObject(std::string name);
    GameObject* Find(const std::string& name) const;
    // The live object with this id; none once it is destroyed or the scene cleared.
    GameObject* Get(uint64_t id) const;

    void RunFixedStep();
    void RunFrame();
    void Pause(bool paused);
    void Quit();
    // Frees what was destroyed during the frame, then runs the deferred actions.
    void ProcessDisposal();
    void DeferDisposal(std::function<void()> action);

    // Destroys every object without calling hooks.
    void Clear();
    void ResetForTests() { Clear(); }

private:
    friend class GameObject;
    void Register(Component* component);
    template <class F>
    void ForEach(const char* where, F&& hook);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> order_;
    std::vector<std::function<void()>> deferred_;
};

}  // namespace platform
