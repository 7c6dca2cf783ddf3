/*
 * Raises the Failed event once, when the failure state is entered.
 */
#include "game/control/FailureState.h"

#include "core/event/EventBus.h"
#include "core/event/GameEvent.h"

void FailureState::OnEnter(ClassicGame& /*game*/) { EventBus<GameEvent>::Raise(GameEvent::Failed()); }
