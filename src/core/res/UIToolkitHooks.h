#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/base/AssetBundle.h"
#include "core/res/FontAsset.h"

// Where the UI toolkit plugs into the resource manager: adding and removing packages, and
// registering fonts. A hook left empty does nothing; without AddPackage a package's identifier is
// its description bundle's name.
struct UIToolkitHooks {
    // Adds the package from its description bundle and its resource bundle (null when the package
    // has none); returns the toolkit's identifier of the package.
    std::function<std::string(const std::shared_ptr<AssetBundle>& desc, const std::shared_ptr<AssetBundle>& res)>
        AddPackage;
    std::function<void(const std::string& packageId)> RemovePackage;
    // Registers the font as a dynamic font under its name.
    std::function<void(const std::shared_ptr<FontAsset>& font)> AddFont;
};
