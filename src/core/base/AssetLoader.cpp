#include "core/base/AssetLoader.h"

#include "core/base/Yaxx.h"
#include "platform/engine/Log.h"
#include "platform/engine/MappedFile.h"
#include "platform/engine/Resources.h"

std::shared_ptr<AssetBundle> AssetLoader::LoadAssetBundle(const std::string& bundleName) const {
    const std::string path = "bundles/" + bundleName;
    std::string error;
    std::shared_ptr<AssetBundle> bundle;
    if (_key.empty()) {
        // Mapped, not read: only the assets that are used are ever paged in.
        auto mapped = platform::Resources::MapStreaming(path);
        if (!mapped) return nullptr;
        const std::string_view bytes = mapped->Bytes();
        bundle = AssetBundle::Open(std::move(mapped), bytes, &error);
    } else {
        auto bytes = platform::Resources::ReadStreaming(path);
        if (!bytes) return nullptr;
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
