#include "core/data/GameDataManager.h"

GameDataManager& GameDataManager::Instance() {
    static GameDataManager manager;
    return manager;
}
