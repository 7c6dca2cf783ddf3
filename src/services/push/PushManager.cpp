#include "services/push/PushManager.h"

namespace SDK::Push {

PushManager& PushManager::Instance() {
    static PushManager manager;
    return manager;
}

platform::Routine PushManager::Init() { co_return; }

void PushManager::RefreshNotification() {}

}  // namespace SDK::Push
