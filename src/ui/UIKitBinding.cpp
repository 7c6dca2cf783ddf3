/*
 * Fills the resource manager's UIToolkit hooks with functions that add and remove UI packages and
 * register fonts. To add a package, the description is looked up in one bundle, while its images
 * are fetched from the other through a resolver handed to UIPackage. The package id that comes
 * back is what the remove hook takes.
 */
#include "ui/UIKitBinding.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/res/ResManager.h"
#include "platform/engine/Log.h"
#include "platform/gui/FontManager.h"
#include "platform/gui/UIPackage.h"

namespace Managers::UI {
namespace {

// A description bundle holds one asset of this type, named after its package.
constexpr std::string_view DescriptionType = "package";
// The images of a package's resource bundle, named by the file names the description gives.
constexpr std::string_view ImageType = "texture";
// A package whose name is not listed here is not found, even if its bundle holds a description.
// The names match the packages that UIManager::SetupUIKit loads.
constexpr std::array<std::string_view, 10> PackageNames = {"Common",  "Dialog", "Evaluate", "Guide", "Journey",
                                                           "Loading", "Main",   "Settings", "Style", "Test"};

std::optional<std::string_view> FindDescription(const AssetBundle& desc) {
    for (std::string_view name : PackageNames) {
        if (auto found = desc.Find(name, DescriptionType)) return found;
    }
    return std::nullopt;
}

// An empty id means failure, either because no description was found or because UIPackage returned
// no package.
std::string AddPackage(const std::shared_ptr<AssetBundle>& desc, const std::shared_ptr<AssetBundle>& res) {
    auto description = desc ? FindDescription(*desc) : std::nullopt;
    if (!description) {
        platform::Log::Error("UI package bundle holds no package description");
        return {};
    }
    // The resolver holds its own reference to the resource bundle, which keeps the bundle alive
    // for as long as the resolver exists. A missing bundle or image gives nullopt.
    platform::ImageResolver resolver = [res](const std::string& file) -> std::optional<std::string> {
        if (!res) return std::nullopt;
        auto bytes = res->Find(file, ImageType);
        return bytes ? std::optional<std::string>(std::string(*bytes)) : std::nullopt;
    };
    auto* package = platform::UIPackage::AddPackage(*description, std::move(resolver));
    return package ? package->Id() : std::string();
}

}  // namespace

void UIKitBinding::Install() {
    auto& hooks = ResManager::Instance().UIToolkit;
    hooks.AddPackage = AddPackage;
    hooks.RemovePackage = [](const std::string& packageId) { platform::UIPackage::RemovePackage(packageId); };
    hooks.AddFont = [](const std::shared_ptr<FontAsset>& font) {
        if (font) platform::FontManager::RegisterFont(font->Name, font->Data, font->Bundle);
    };
}

}  // namespace Managers::UI
