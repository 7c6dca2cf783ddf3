#include "services/ab/GameAbManager.h"

namespace SDK::Ab {

GameAbManager& GameAbManager::Instance() {
    static GameAbManager manager;
    return manager;
}

void GameAbManager::Init() {}

bool GameAbManager::OpenPrivacyDialog() const { return _abData.pp_popup_turn == 1; }

void GameAbManager::Refresh() {}

}  // namespace SDK::Ab
