#pragma once

#include <filesystem>
#include <string>

#include "Manifest.h"

// Writes core/assets/AssetAddresses.{h,cpp} and core/assets/AssetMap.{h,cpp} into `outDir`: one record per
// package and per engine asset, and the map from asset key to record. False, with the reason,
// when a file cannot be written.
bool WriteAddressTables(const Manifest& manifest, const std::filesystem::path& outDir, std::string& error);
