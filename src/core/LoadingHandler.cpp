/*
 * The coroutine completes without awaiting anything or doing any work.
 */
#include "core/LoadingHandler.h"

platform::Routine LoadingHandler::Load() { co_return; }
