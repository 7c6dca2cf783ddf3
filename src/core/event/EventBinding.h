#pragma once

#include <functional>
#include <utility>

// A subscriber of one payload type: a typed handler and an argument-less one, both always callable.
template <class T>
class IEventBinding {
public:
    virtual ~IEventBinding() = default;
    virtual std::function<void(T)>& OnEvent() = 0;
    virtual std::function<void()>& OnEventNoArgs() = 0;
};

template <class T>
class EventBinding : public IEventBinding<T> {
public:
    explicit EventBinding(std::function<void(T)> onEvent) : onEvent(std::move(onEvent)) {}
    explicit EventBinding(std::function<void()> onEventNoArgs) : onEventNoArgs(std::move(onEventNoArgs)) {}

    std::function<void(T)>& OnEvent() override { return onEvent; }
    std::function<void()>& OnEventNoArgs() override { return onEventNoArgs; }

    std::function<void(T)> onEvent = [](T) {};
    std::function<void()> onEventNoArgs = [] {};
};
