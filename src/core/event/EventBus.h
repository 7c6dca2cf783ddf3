#pragma once

#include <algorithm>
#include <vector>

#include "core/event/EventBinding.h"

// One static bus per payload type. A binding is held at most once; raising calls, per binding, the
// typed handler and then the argument-less one. A handler that throws ends the raise.
template <class T>
class EventBus {
public:
    static void Register(IEventBinding<T>& binding) {
        auto& set = Bindings();
        if (std::find(set.begin(), set.end(), &binding) == set.end()) set.push_back(&binding);
    }
    static void Deregister(IEventBinding<T>& binding) { std::erase(Bindings(), &binding); }
    static void Raise(T payload) {
        // A snapshot, so a handler may register or deregister safely.
        auto snapshot = Bindings();
        for (auto* binding : snapshot) {
            if (std::find(Bindings().begin(), Bindings().end(), binding) == Bindings().end()) continue;
            binding->OnEvent()(payload);
            binding->OnEventNoArgs()();
        }
    }
    static size_t Count() { return Bindings().size(); }
    static void ClearForTests() { Bindings().clear(); }

private:
    static std::vector<IEventBinding<T>*>& Bindings() {
        static std::vector<IEventBinding<T>*> bindings;
        return bindings;
    }
};
