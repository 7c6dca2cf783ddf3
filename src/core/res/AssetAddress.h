#pragma once

#include <string>

// Address of an engine asset inside an asset bundle.
struct EngineAssetAddress {
    std::string BundleName;
    std::string AssetPath;
    std::string AssetName;
};

// Address of a UI package: its description bundle and, for most, a resource bundle.
struct UIPackageAddress {
    std::string Path;
    std::string DescBundleName;
    std::string ResBundleName;
};
