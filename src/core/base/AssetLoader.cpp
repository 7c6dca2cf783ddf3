#include "core/base/AssetLoader.h"

#include "core/base/Yaxx.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

std::shared_ptr<AssetBundle> AssetLoader::LoadAssetBundle(const std::string& bundleName) const {
    auto bytes = platform::Resources::ReadStreaming("bundles/" + bundleName);
    if (!bytes) return nullptr;
    if (!_key.empty()) {
        auto plain = Yaxx::DecryptBundle(std::move(*bytes), _key);
        if (!plain) {
            platform::Log::Error("Asset bundle " + bundleName + " cannot be deciphered");
            return nullptr;
        }
        bytes = std::move(plain);
    }
    std::string error;
    auto bundle = AssetBundle::Open(std::move(*bytes), &error);
    if (!bundle) platform::Log::Error("Asset bundle " + bundleName + " is damaged: " + error);
    return bundle;
}
