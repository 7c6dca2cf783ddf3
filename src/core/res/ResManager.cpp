#include "core/res/ResManager.h"

ResManager& ResManager::Instance() {
    static ResManager manager;
    return manager;
}

std::string ResManager::LoadUIPackage(const UIPackageAddress& /*address*/) { return {}; }

void ResManager::UnloadUIPackage(const std::string& /*packageId*/) {}
