#pragma once

#include <memory>
#include <string>
#include <string_view>

// A font file of a bundle, registered with the UI toolkit under its asset name.
struct FontAsset {
    static constexpr std::string_view AssetType = "font";

    std::string Name;
    std::string Data;

    static std::shared_ptr<FontAsset> FromBundle(std::string_view name, std::string_view bytes) {
        return std::make_shared<FontAsset>(FontAsset{std::string(name), std::string(bytes)});
    }
};
