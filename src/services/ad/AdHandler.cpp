#include "services/ad/AdHandler.h"

namespace Handlers {

void AdHandler::Tick(float /*deltaTime*/) {}

}  // namespace Handlers
