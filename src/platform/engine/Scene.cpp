/*
 * Runs component hooks in the order of registration and puts off freeing objects until
 * ProcessDisposal. Attach stores a component in its object, which owns it, and in order_, which
 * holds only a raw pointer. Destroy merely marks the object and its components, and ForEach skips
 * the marked ones. ProcessDisposal and Clear free memory, so neither may be called from inside a
 * hook.
 */
#include "platform/engine/Scene.h"

#include <algorithm>

#include "platform/engine/ExceptionBoundary.h"

namespace platform {

RoutineHandle Component::RunRoutine(Routine routine) {
    if (destroyed_) return {};
    // Handles of ended routines are dropped here, so the list does not grow with each routine
    // started.
    std::erase_if(routines_, [](const RoutineHandle& h) { return !h.Running(); });
    auto handle = Routines::Instance().Start(std::move(routine));
    routines_.push_back(handle);
    return handle;
}

void Component::StopAllRoutines() {
    for (auto& handle : routines_) handle.Stop();
    routines_.clear();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->object_ = this;
    components_.push_back(std::move(component));
    Scene::Instance().Register(raw);
    ExceptionBoundary::Guard("OnCreate", [raw] { raw->OnCreate(); });
}

// Frees nothing, so a component may destroy its own object from inside a hook.
void GameObject::Destroy() {
    destroyed_ = true;
    for (auto& c : components_) {
        c->destroyed_ = true;
        c->StopAllRoutines();
    }
}

Scene& Scene::Instance() {
    static Scene scene;
    return scene;
}

GameObject& Scene::CreateObject(std::string name) {
    objects_.push_back(std::make_unique<GameObject>(std::move(name)));
    return *objects_.back();
}

GameObject* Scene::Find(const std::string& name) const {
    for (auto& o : objects_)
        if (!o->IsDestroyed() && o->Name() == name) return o.get();
    return nullptr;
}

GameObject* Scene::Get(uint64_t id) const {
    for (auto& o : objects_)
        if (o->Id() == id) return o->IsDestroyed() ? nullptr : o.get();
    return nullptr;
}

void Scene::Register(Component* component) { order_.push_back(component); }

template <class F>
void Scene::ForEach(const char* where, F&& hook) {
    // Components added during the walk start with the next walk.
    auto snapshot = order_;
    for (Component* c : snapshot) {
        if (c->destroyed_) continue;
        ExceptionBoundary::Guard(where, [&] { hook(*c); });
    }
}

void Scene::RunFixedStep() {
    ForEach("OnFixedStep", [](Component& c) {
        // started_ is set by RunFrame, so no fixed step reaches a component before its first
        // frame.
        if (c.started_) c.OnFixedStep();
    });
}

void Scene::RunFrame() {
    ForEach("OnFrame", [](Component& c) {
        if (!c.started_) {
            // Set before the call, so an OnFirstFrame that throws is not run again.
            c.started_ = true;
            c.OnFirstFrame();
        }
        // Checked again because OnFirstFrame may have destroyed the object.
        if (!c.destroyed_) c.OnFrame();
    });
}

void Scene::Pause(bool paused) {
    ForEach("OnPause", [paused](Component& c) { c.OnPause(paused); });
}

void Scene::Quit() {
    ForEach("OnQuit", [](Component& c) { c.OnQuit(); });
}

void Scene::DeferDisposal(std::function<void()> action) { deferred_.push_back(std::move(action)); }

void Scene::ProcessDisposal() {
    // Must come before objects_ is pruned: the test reads through raw pointers that the next line
    // frees.
    std::erase_if(order_, [](Component* c) { return c->destroyed_; });
    std::erase_if(objects_, [](const auto& o) { return o->destroyed_; });
    // Moved out first, so an action that defers another one leaves it for the next call.
    auto actions = std::move(deferred_);
    deferred_.clear();
    for (auto& action : actions) ExceptionBoundary::Guard("deferred disposal", action);
}

void Scene::Clear() {
    for (auto& o : objects_) o->Destroy();
    order_.clear();
    objects_.clear();
    deferred_.clear();
}

}  // namespace platform
