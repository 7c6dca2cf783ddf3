#pragma once

#include "core/base/AssetLoader.h"

// The base framework's facade: debug flag and asset loader, set up first at start-up.
class BaseMaster {
public:
    static void Init();

    static inline bool IsDebug = false;
    static inline ::AssetLoader* AssetLoader = nullptr;
};
