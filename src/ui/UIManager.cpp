#include "ui/UIManager.h"

namespace Managers::UI {

void UIManager::EnterPage() {}

}  // namespace Managers::UI
