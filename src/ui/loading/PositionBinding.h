#pragma once

#include <memory>
#include <string>

#include "platform/engine/Log.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GComponent.h"
#include "platform/gui/Transition.h"

namespace Gen::UIBinding {

// The generated bindings take their parts by position, as the package authors them. A part that is
// missing or of another class is reported with the item's URL and its position, and the field
// stays empty, so that a faulty item leaves the control inert instead of crashing its user.
template <class T>
std::shared_ptr<T> ChildAt(const platform::GComponent& owner, int index) {
    auto child = std::dynamic_pointer_cast<T>(index < owner.NumChildren() ? owner.GetChildAt(index) : nullptr);
    if (!child) platform::Log::Error("Missing child #" + std::to_string(index) + " in " + owner.DescribeSource());
    return child;
}

inline platform::Controller* ControllerAt(const platform::GComponent& owner, int index) {
    platform::Controller* controller = index < owner.ControllerCount() ? owner.GetControllerAt(index) : nullptr;
    if (!controller)
        platform::Log::Error("Missing controller #" + std::to_string(index) + " in " + owner.DescribeSource());
    return controller;
}

inline platform::Transition* TransitionAt(const platform::GComponent& owner, int index) {
    platform::Transition* transition = index < owner.TransitionCount() ? owner.GetTransitionAt(index) : nullptr;
    if (!transition)
        platform::Log::Error("Missing transition #" + std::to_string(index) + " in " + owner.DescribeSource());
    return transition;
}

}  // namespace Gen::UIBinding
