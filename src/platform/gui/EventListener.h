#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/gui/EventContext.h"

namespace platform {

// A multicast event of a UI object. Adding returns a token that removes the handler again;
// raising walks a snapshot, so handlers may add and remove handlers while it runs. Each handler
// runs under the exception boundary.
class EventListener {
public:
    using Callback = std::function<void(EventContext&)>;

    explicit EventListener(GObject* owner = nullptr) : owner_(owner) {}
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;

    int Add(Callback callback);
    int Add(std::function<void()> callback);
    void Remove(int token);
    void Clear();
    bool IsEmpty() const { return handlers_.empty(); }

    // Raises with a context whose sender is the owner and whose point is the origin.
    void Call();
    // Raises with the given context, as the owner.
    void Call(EventContext& context);

private:
    struct Handler {
        int token;
        std::shared_ptr<Callback> callback;
    };
    GObject* owner_;
    std::vector<Handler> handlers_;
    int nextToken_ = 1;
};

}  // namespace platform
