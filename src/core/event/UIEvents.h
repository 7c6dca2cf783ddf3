#pragma once

#include "core/event/IEvent.h"

struct UIEvents : IEvent {
    enum class EUIEventType { RefreshJourney = 0 };

    explicit UIEvents(EUIEventType type) : type(type) {}
    EUIEventType type;
};
