#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "core/tween/ITweenTransform.h"
#include "core/tween/ITweenUIObject.h"
#include "core/tween/RigidbodyTweenTarget.h"

namespace Utils::TWTargetAccess {

// Getters and setters of tween targets. They hold the target weakly, so no tween keeps a freed object
// alive or dangling: a UI object is read while it exists and written while it exists and is not
// disposed; a transform reads zero and takes nothing once it is gone or destroyed.

template <class T, class Read>
std::function<T()> Getter(const std::shared_ptr<ITweenUIObject>& target, Read read) {
    return [weak = std::weak_ptr<ITweenUIObject>(target), read = std::move(read)]() -> T {
        auto object = weak.lock();
        return object ? read(*object) : T{};
    };
}

template <class T, class Write>
std::function<void(T)> Setter(const std::shared_ptr<ITweenUIObject>& target, Write write) {
    return [weak = std::weak_ptr<ITweenUIObject>(target), write = std::move(write)](T value) {
        auto object = weak.lock();
        if (object && !object->IsDisposed()) write(*object, value);
    };
}

template <class T, class Read>
std::function<T()> Getter(const std::shared_ptr<ITweenTransform>& target, Read read) {
    return [weak = std::weak_ptr<ITweenTransform>(target), read = std::move(read)]() -> T {
        auto transform = weak.lock();
        return transform && !transform->IsDestroyed() ? read(*transform) : T{};
    };
}

template <class T, class Write>
std::function<void(T)> Setter(const std::shared_ptr<ITweenTransform>& target, Write write) {
    return [weak = std::weak_ptr<ITweenTransform>(target), write = std::move(write)](T value) {
        auto transform = weak.lock();
        if (transform && !transform->IsDestroyed()) write(*transform, value);
    };
}

// A rigid body checks itself: it reads zero and takes nothing once it is gone.
template <class T, class Read>
std::function<T()> Getter(const std::shared_ptr<RigidbodyTweenTarget>& target, Read read) {
    return [weak = std::weak_ptr<RigidbodyTweenTarget>(target), read = std::move(read)]() -> T {
        auto body = weak.lock();
        return body ? read(*body) : T{};
    };
}

template <class T, class Write>
std::function<void(T)> Setter(const std::shared_ptr<RigidbodyTweenTarget>& target, Write write) {
    return [weak = std::weak_ptr<RigidbodyTweenTarget>(target), write = std::move(write)](T value) {
        if (auto body = weak.lock()) write(*body, value);
    };
}

}  // namespace Utils::TWTargetAccess
