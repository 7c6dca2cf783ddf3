/*
 * Keeps one object's handlers in the order they were added and calls them in that order with a
 * single shared context, so what one handler writes to it the next can read.
 */
#include "platform/gui/EventListener.h"

#include <algorithm>

#include "platform/engine/ExceptionBoundary.h"

namespace platform {

int EventListener::Add(Callback callback) {
    if (!callback) return 0;
    // Tokens count up from 1, so the 0 returned for an empty callback never names a handler.
    const int token = nextToken_++;
    handlers_.push_back({token, std::make_shared<Callback>(std::move(callback))});
    return token;
}

int EventListener::Add(std::function<void()> callback) {
    if (!callback) return 0;
    return Add(Callback([callback = std::move(callback)](EventContext&) { callback(); }));
}

void EventListener::Remove(int token) {
    std::erase_if(handlers_, [token](const Handler& h) { return h.token == token; });
}

void EventListener::Clear() { handlers_.clear(); }

void EventListener::Call() {
    EventContext context(owner_, {});
    Call(context);
}

void EventListener::Call(EventContext& context) {
    if (handlers_.empty()) return;
    // The copy shares each callback, so one that removes itself stays alive while it runs, and one
    // removed during the walk still gets this call.
    const auto snapshot = handlers_;
    context.SetSender(owner_);
    for (const auto& handler : snapshot) ExceptionBoundary::Guard("UI event", [&] { (*handler.callback)(context); });
}

}  // namespace platform
