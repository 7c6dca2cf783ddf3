#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/AssetBundle.h"
#include "core/base/AssetLoader.h"
#include "core/res/AssetAddress.h"
#include "core/res/UIToolkitHooks.h"

// The one way the game gets at its assets and UI packages. Engine-asset bundles are loaded once
// and kept for the run, failures included.
class ResManager {
public:
    static ResManager& Instance();

    // The asset of type T named by the address; nothing for a null address, a bundle that cannot
    // be loaded ("bundle is null.", once per call) or an asset the bundle lacks. T names its
    // bundle type in T::AssetType and builds itself with T::FromBundle(name, bytes).
    template <class T>
    std::shared_ptr<T> Load(const EngineAssetAddress* address) {
        auto found = Find(address, T::AssetType);
        return found ? T::FromBundle(address->AssetName, found->bytes) : nullptr;
    }

    // The bytes of the asset at the address, of that type, and the bundle that holds them.
    struct FoundAsset {
        std::shared_ptr<AssetBundle> bundle;
        std::string_view bytes;
    };
    std::optional<FoundAsset> Find(const EngineAssetAddress* address, std::string_view type);

    // The package's identifier; a package already loaded is not loaded again. Empty when a
    // bundle of the package cannot be loaded.
    std::string LoadUIPackage(const UIPackageAddress& address);
    void UnloadUIPackage(const std::string& packageId);
    void RegisterFont(const EngineAssetAddress* address);

    void ResetForTests();

    std::shared_ptr<AssetLoader> _loader;
    UIToolkitHooks UIToolkit;

private:
    struct LoadedPackage {
        std::string id;
        std::shared_ptr<AssetBundle> desc;
        std::shared_ptr<AssetBundle> res;
    };

    std::shared_ptr<AssetBundle> LoadBundle(const std::string& bundleName);
    std::shared_ptr<AssetBundle> ReadPackageBundle(const std::string& bundleName);

    std::map<std::string, LoadedPackage, std::less<>> _loadedPackages;
    std::map<std::string, std::shared_ptr<AssetBundle>, std::less<>> _loadedBundles;
};
