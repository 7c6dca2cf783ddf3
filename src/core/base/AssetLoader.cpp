/*
 * Opens a bundle by one of two routes, chosen by whether the key is empty, and logs the reason
 * when AssetBundle refuses the contents.
 */
#include "core/base/AssetLoader.h"

#include "core/base/Yaxx.h"
#include "platform/engine/Log.h"
#include "platform/engine/RandomAccessFile.h"
#include "platform/engine/Resources.h"

std::shared_ptr<AssetBundle> AssetLoader::LoadAssetBundle(const std::string& bundleName) const {
    const std::string path = "bundles/" + bundleName;
    std::string error;
    std::shared_ptr<AssetBundle> bundle;
    if (_key.empty()) {
        // Read as its assets are used, so only those are ever held.
        auto file = platform::Resources::OpenStreaming(path);
        if (!file) return nullptr;
        bundle = AssetBundle::Open(std::move(file), &error);
    } else {
        // Read whole, because XXTEA enciphers the file as one block and no single asset could be
        // deciphered by itself.
        auto bytes = platform::Resources::ReadStreaming(path);
        if (!bytes) return nullptr;
        // A wrong key usually shows here, as a length that does not fit.
        auto plain = Yaxx::DecryptBundle(std::move(*bytes), _key);
        if (!plain) {
            platform::Log::Error("Asset bundle " + bundleName + " cannot be deciphered");
            return nullptr;
        }
        bundle = AssetBundle::Open(std::move(*plain), &error);
    }
    if (!bundle) platform::Log::Error("Asset bundle " + bundleName + " is damaged: " + error);
    return bundle;
}
