#include "services/ad/AdHandler.h"

namespace Handlers {

void AdHandler::Init() {}
void AdHandler::Tick(float /*deltaTime*/) {}
void AdHandler::ShowBanner() {}
void AdHandler::CloseBanner() {}
float AdHandler::GetBannerMarginTop() { return 0; }
void AdHandler::Load(const SDK::AD::AdBase& /*placement*/) {}
void AdHandler::Show(const SDK::AD::AdBase& /*placement*/, EInterType /*type*/) {}
void AdHandler::ShowStockClick(int /*stockClickNumber*/) {}

}  // namespace Handlers
