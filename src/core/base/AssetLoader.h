#pragma once

#include <memory>
#include <string>

#include "core/base/AssetBundle.h"

// Reads the game's asset bundles from <streaming folder>/bundles/<bundle name>, deciphering them
// when the project information carries a key.
class AssetLoader {
public:
    explicit AssetLoader(std::string key = {}) : _key(std::move(key)) {}

    // Nothing when the file is missing (silently: the resource manager reports it), cannot be
    // deciphered or is not a sound bundle (both logged as errors).
    std::shared_ptr<AssetBundle> LoadAssetBundle(const std::string& bundleName) const;

private:
    std::string _key;
};
