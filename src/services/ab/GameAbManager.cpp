#include "services/ab/GameAbManager.h"

namespace SDK::Ab {

GameAbManager& GameAbManager::Instance() {
    static GameAbManager manager;
    return manager;
}

void GameAbManager::Init() {}

void GameAbManager::Refresh() {}

}  // namespace SDK::Ab
