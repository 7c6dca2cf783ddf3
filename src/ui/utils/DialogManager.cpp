#include "ui/utils/DialogManager.h"

namespace Managers::UI::Utils {

DialogManager& DialogManager::instance() {
    static DialogManager manager;
    return manager;
}

void DialogManager::Update() {}

}  // namespace Managers::UI::Utils
