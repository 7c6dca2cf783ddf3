#pragma once

#include <functional>
#include <utility>

#include "core/event/EventBus.h"
#include "core/event/IEventBinding.h"

// A binding with both handlers always callable: the one not given does nothing. A binding takes
// itself off its bus when destroyed, so the bus never holds a dangling binding; it is tied to its
// address and so cannot be copied or moved.
template <class T>
class EventBinding : public IEventBinding<T> {
public:
    explicit EventBinding(std::function<void(T)> handler) : onEvent(std::move(handler)) {}
    explicit EventBinding(std::function<void()> handler) : onEventNoArgs(std::move(handler)) {}
    ~EventBinding() override { EventBus<T>::Deregister(*this); }

    EventBinding(const EventBinding&) = delete;
    EventBinding& operator=(const EventBinding&) = delete;

    std::function<void(T)>& OnEvent() override { return onEvent; }
    std::function<void()>& OnEventNoArgs() override { return onEventNoArgs; }

    std::function<void(T)> onEvent = [](T) {};
    std::function<void()> onEventNoArgs = [] {};
};
