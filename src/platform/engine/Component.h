#pragma once

#include <vector>

#include "platform/engine/Routine.h"

namespace platform {

class GameObject;

// A behaviour attached to a scene object. The engine calls its hooks through the exception boundary:
// OnCreate during the add, OnFirstFrame before its first per-frame call, then OnFrame every frame,
// OnFixedStep on each fixed step, OnPause when the application is paused or resumed, OnQuit once.
class Component {
public:
    virtual ~Component() = default;

    virtual void OnCreate() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    GameObject& Object() const { return *object_; }
    bool IsDestroyed() const { return destroyed_; }

    // Routines started here stop when the component is destroyed.
    RoutineHandle RunRoutine(Routine routine);
    void StopAllRoutines();

private:
    friend class GameObject;
    friend class Scene;
    GameObject* object_ = nullptr;
    bool started_ = false;
    bool destroyed_ = false;
    std::vector<RoutineHandle> routines_;
};

}  // namespace platform
