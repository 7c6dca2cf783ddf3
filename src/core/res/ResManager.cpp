/*
 * Loads bundles through the loader and hands out assets, fonts and UI packages from them. Asset
 * and font requests go through Find, which uses the bundle cache; packages read their bundles
 * directly and are remembered under the description bundle's name. The loader has to be set before
 * the first load, and the toolkit hooks before a package or font is added. The caches have no
 * lock, so calls must not overlap across threads.
 */
#include "core/res/ResManager.h"

#include "core/res/FontAsset.h"
#include "platform/engine/Log.h"

ResManager& ResManager::Instance() {
    static ResManager manager;
    return manager;
}

std::shared_ptr<AssetBundle> ResManager::LoadBundle(const std::string& bundleName) {
    auto cached = _loadedBundles.find(bundleName);
    if (cached == _loadedBundles.end()) {
        if (!_loader) {
            // Not cached: a loader set later still gets its chance.
            platform::Log::Error("_loader is null.");
            platform::Log::Error("bundle is null.");
            return nullptr;
        }
        // A null result is stored too, so a failed bundle is not requested again; later calls
        // reach the check below and only log.
        cached = _loadedBundles.emplace(bundleName, _loader->LoadAssetBundle(bundleName)).first;
    }
    if (!cached->second) platform::Log::Error("bundle is null.");
    return cached->second;
}

std::shared_ptr<AssetBundle> ResManager::ReadPackageBundle(const std::string& bundleName) {
    if (!_loader) platform::Log::Error("_loader is null.");
    auto bundle = _loader ? _loader->LoadAssetBundle(bundleName) : nullptr;
    if (!bundle) platform::Log::Error("bundle is null.");
    return bundle;
}

std::string ResManager::LoadUIPackage(const UIPackageAddress& address) {
    if (auto loaded = _loadedPackages.find(address.DescBundleName); loaded != _loadedPackages.end())
        return loaded->second.id;
    auto desc = ReadPackageBundle(address.DescBundleName);
    if (!desc) return {};
    std::shared_ptr<AssetBundle> res;
    if (!address.ResBundleName.empty()) {
        res = ReadPackageBundle(address.ResBundleName);
        // Nothing is recorded on failure, so a later call tries both bundles again.
        if (!res) return {};
    }
    std::string id = UIToolkit.AddPackage ? UIToolkit.AddPackage(desc, res) : address.DescBundleName;
    // Holding both bundles here keeps them alive until the package is unloaded.
    _loadedPackages[address.DescBundleName] = LoadedPackage{id, desc, res};
    return id;
}

// The lookup is by identifier, not by map key, because AddPackage may return an id that differs
// from the bundle name.
void ResManager::UnloadUIPackage(const std::string& packageId) {
    if (UIToolkit.RemovePackage) UIToolkit.RemovePackage(packageId);
    for (auto it = _loadedPackages.begin(); it != _loadedPackages.end(); ++it) {
        if (it->second.id == packageId) {
            _loadedPackages.erase(it);
            return;
        }
    }
}

std::optional<ResManager::FoundAsset> ResManager::Find(const EngineAssetAddress* address, std::string_view type) {
    if (!address) return std::nullopt;
    auto bundle = LoadBundle(address->BundleName);
    if (!bundle) return std::nullopt;
    auto bytes = bundle->Find(address->AssetName, type);
    if (!bytes) return std::nullopt;
    // The bytes are a view, so the bundle travels with them to keep them valid.
    return FoundAsset{std::move(bundle), *bytes};
}

void ResManager::RegisterFont(const EngineAssetAddress* address) {
    auto found = Find(address, FontAsset::AssetType);
    if (!found || !UIToolkit.AddFont) return;
    UIToolkit.AddFont(std::make_shared<FontAsset>(FontAsset{address->AssetName, found->bytes, found->bundle}));
}

void ResManager::ResetForTests() {
    _loader.reset();
    UIToolkit = {};
    _loadedPackages.clear();
    _loadedBundles.clear();
}
