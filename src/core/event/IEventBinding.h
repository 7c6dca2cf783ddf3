#pragma once

#include <functional>

// A subscriber of one payload type: a typed handler and an argument-less one.
template <class T>
class IEventBinding {
public:
    virtual ~IEventBinding() = default;
    virtual std::function<void(T)>& OnEvent() = 0;
    virtual std::function<void()>& OnEventNoArgs() = 0;
};
