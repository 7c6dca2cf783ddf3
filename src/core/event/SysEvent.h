/*
 * Carries the app's move to the foreground, to the background or to its exit as ready-made
 * constants.
 */
#pragma once

#include "core/event/IEvent.h"

enum class ESysEvent { Foreground = 0, Background = 1, Exit = 2 };

struct SysEvent : IEvent {
    explicit SysEvent(ESysEvent msg) : MSG(msg) {}
    ESysEvent MSG;

    static const SysEvent Foreground;
    static const SysEvent Background;
    static const SysEvent Exit;
};

/* Defined out here because SysEvent is still incomplete inside its own body. */
inline const SysEvent SysEvent::Foreground{ESysEvent::Foreground};
inline const SysEvent SysEvent::Background{ESysEvent::Background};
inline const SysEvent SysEvent::Exit{ESysEvent::Exit};
