#pragma once

#include "core/res/AssetAddress.h"

namespace Gen {

// The address tables; generated from the asset manifest.
struct AssetAddresses {
    static const UIPackageAddress Loading;
};

}  // namespace Gen
