#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/event/EventTypeName.h"
#include "core/event/IEventBinding.h"
#include "platform/engine/Log.h"

// One static bus per payload type. A binding is held at most once; raising calls, per binding, the
// typed handler and then the argument-less one. A handler that throws ends the raise and the exception
// reaches the raiser.
template <class T>
class EventBus {
public:
    static void Register(IEventBinding<T>& binding) {
        if (!Contains(&binding)) Bindings().push_back(&binding);
    }
    static void Deregister(IEventBinding<T>& binding) { std::erase(Bindings(), &binding); }

    static void Raise(T payload) {
        // Walks a snapshot so handlers may register or deregister; a binding taken out (or destroyed)
        // meanwhile is skipped, also between its two handlers.
        const auto snapshot = Bindings();
        for (auto* binding : snapshot) {
            if (!Contains(binding)) continue;
            binding->OnEvent()(payload);
            if (!Contains(binding)) continue;
            binding->OnEventNoArgs()();
        }
    }

    static void Clear() {
        platform::Log::Info("Clearing " + EventTypeName<T>() + " bindings");
        Bindings().clear();
    }

    static std::size_t Count() { return Bindings().size(); }

private:
    static std::vector<IEventBinding<T>*>& Bindings() {
        // Never destroyed: bindings owned by objects that outlive the statics (the UI tree) still
        // deregister at exit.
        static auto* bindings = new std::vector<IEventBinding<T>*>();
        return *bindings;
    }
    static bool Contains(const IEventBinding<T>* binding) {
        const auto& set = Bindings();
        return std::find(set.begin(), set.end(), binding) != set.end();
    }
};

// Bindings come with the bus; their header needs the bus defined above.
#include "core/event/EventBinding.h"
