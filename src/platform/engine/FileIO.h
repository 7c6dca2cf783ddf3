#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Replaces the file at `path` with `data` so that a crash or a failure at any point leaves
// either the old file or the new one, never a mix: the data goes to a temporary file in the same
// folder (the target's name + ".tmp" + a unique suffix), is flushed to disk and renamed over the
// target. On failure the temporary file is removed, the old file is untouched and `error` gets
// the reason.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view data, std::string* error = nullptr);

// The whole file, byte for byte; nothing when it cannot be opened or read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace platform
