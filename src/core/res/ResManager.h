#pragma once

#include <string>

#include "core/base/AssetLoader.h"
#include "core/res/AssetAddress.h"

// The one way the game gets at its assets and UI packages.
class ResManager {
public:
    static ResManager& Instance();

    std::string LoadUIPackage(const UIPackageAddress& address);
    void UnloadUIPackage(const std::string& packageId);

    AssetLoader* _loader = nullptr;
};
