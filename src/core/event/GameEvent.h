/*
 * Carries the result of a hand over the event bus, built through one factory per result.
 */
#pragma once

#include "core/event/IEvent.h"

enum class EGameEvent { Success = 0, Failed = 1 };

// The result of a hand.
struct GameEvent : IEvent {
    explicit GameEvent(EGameEvent msg) : MSG(msg) {}
    EGameEvent MSG;

    static GameEvent Success() { return GameEvent(EGameEvent::Success); }
    static GameEvent Failed() { return GameEvent(EGameEvent::Failed); }
};
