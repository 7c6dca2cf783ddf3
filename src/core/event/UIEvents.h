/*
 * Carries UI refresh requests over the event bus, told apart by type.
 */
#pragma once

#include "core/event/IEvent.h"

struct UIEvents : IEvent {
    enum class EUIEventType { RefreshJourney = 0 };

    explicit UIEvents(EUIEventType eventType) : type(eventType) {}
    EUIEventType type;
};
