#pragma once

#include <filesystem>
#include <string>

#include "Manifest.h"

struct PackOptions {
    std::filesystem::path AssetsDir;     // where the manifest's files are
    std::filesystem::path GeneratedDir;  // where the build put the generated ones
    std::filesystem::path StreamingDir;  // bundles go to <StreamingDir>/bundles/<32 hex>
    std::filesystem::path ResourcesDir;  // the project information goes here when enciphering
    std::string Key;                     // empty: plain bundles and no project information
};

// Packs every bundle of the manifest, each asset without a file (authored or generated) left
// out, and removes bundles and project information of earlier builds that this one does not
// make. False, with the reason, when a file cannot be read or written or a bundle cannot be
// packed.
bool PackBundles(const Manifest& manifest, const PackOptions& options, std::string& error);
