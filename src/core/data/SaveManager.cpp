#include "core/data/SaveManager.h"

SaveManager& SaveManager::Instance() {
    static SaveManager manager;
    return manager;
}

void SaveManager::Init() {}

void SaveManager::SaveGlobalData() {}
