#pragma once

#include <filesystem>
#include <string>

namespace soundgen {

inline constexpr const char* kManifestName = "sound-manifest.txt";

// Renders every catalog sound into `dir` (created when missing) as "<key>.wav", then writes
// kManifestName with one key per line in catalog order. False with the reason in `error` when a
// file cannot be written.
bool WriteSounds(const std::filesystem::path& dir, std::string& error);

}  // namespace soundgen
