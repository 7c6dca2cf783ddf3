#include "services/ad/AdHandler.h"

namespace Handlers {

void AdHandler::Tick(float /*deltaTime*/) {}
void AdHandler::ShowBanner() {}
void AdHandler::CloseBanner() {}
void AdHandler::Load(const SDK::AD::AdBase& /*placement*/) {}
void AdHandler::ShowStockClick(int /*stockClickNumber*/) {}

}  // namespace Handlers
