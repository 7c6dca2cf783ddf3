#pragma once

#include <string>
#include <vector>

// The start hook of the event buses: lists every payload type and its bus, one log line per bus.
// Runs before the first scene.
class EventBusUtil {
public:
    struct BusType {
        std::string Name;  // "EventBus<SysEvent>"
        void (*Clear)();
    };

    static const std::vector<std::string>& EventTypes() { return eventTypes; }
    static const std::vector<BusType>& EventBusTypes() { return eventBusTypes; }

    static void Initialize();
    static std::vector<BusType> InitializeAllBuses();
    static void ClearAllBuses();

private:
    static inline std::vector<std::string> eventTypes;
    static inline std::vector<BusType> eventBusTypes;
};
