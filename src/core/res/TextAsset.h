#pragma once

#include <memory>
#include <string>
#include <string_view>

// A text asset of a bundle (configuration tables, the Journey tables).
struct TextAsset {
    static constexpr std::string_view AssetType = "text";

    std::string Name;
    std::string Text;

    static std::shared_ptr<TextAsset> FromBundle(std::string_view name, std::string_view bytes) {
        return std::make_shared<TextAsset>(TextAsset{std::string(name), std::string(bytes)});
    }
};
