/*
 * Turns one list of payload types into the bus names and clear functions. Initialize expands the
 * Payloads tuple into both stored lists, and ClearAllBuses walks the second, so before Initialize
 * it clears nothing. A new payload type joins both lists by being added to the tuple.
 */
#include "core/event/EventBusUtil.h"

#include <tuple>

#include "core/event/EventBus.h"
#include "core/event/GameEvent.h"
#include "core/event/SettingEvent.h"
#include "core/event/SysEvent.h"
#include "core/event/UIEvents.h"
#include "platform/engine/Log.h"

namespace {

// Every payload type of the program, in the order the buses are listed.
using Payloads = std::tuple<GameEvent, SettingEvent, SysEvent, UIEvents>;

// The argument is a null pointer that serves to deduce T; no tuple is built or read.
template <class... T>
std::vector<std::string> Names(std::tuple<T...>*) {
    return {EventTypeName<T>()...};
}

template <class... T>
std::vector<EventBusUtil::BusType> Buses(std::tuple<T...>*) {
    return {EventBusUtil::BusType{"EventBus<" + EventTypeName<T>() + ">", &EventBus<T>::Clear}...};
}

}  // namespace

void EventBusUtil::Initialize() {
    eventTypes = Names(static_cast<Payloads*>(nullptr));
    eventBusTypes = InitializeAllBuses();
}

std::vector<EventBusUtil::BusType> EventBusUtil::InitializeAllBuses() {
    auto buses = Buses(static_cast<Payloads*>(nullptr));
    for (const auto& bus : buses) platform::Log::Info("Initialized " + bus.Name);
    return buses;
}

void EventBusUtil::ClearAllBuses() {
    platform::Log::Info("Clearing all buses...");
    for (const auto& bus : eventBusTypes) bus.Clear();
}
