#pragma once

#include <filesystem>
#include <string>

namespace cardart {

inline constexpr const char* kManifestName = "art-manifest.txt";

// Draws every catalog item into `dir` (created when missing) as "<item>.png", then writes
// kManifestName with one "package item file" line per item in catalog order. The same build
// writes the same bytes every time. False with the reason in `error` when a file cannot be written.
bool WriteArt(const std::filesystem::path& dir, std::string& error);

}  // namespace cardart
