#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/base/AssetBundle.h"

// A font file of a bundle, registered with the UI toolkit under its asset name. Its bytes stay
// in the bundle, which the asset keeps: a font reads from them for as long as it is registered.
struct FontAsset {
    static constexpr std::string_view AssetType = "font";

    std::string Name;
    std::string_view Data;
    std::shared_ptr<const AssetBundle> Bundle;
};
