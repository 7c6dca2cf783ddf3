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

// Moves a file that could not be read aside so that the next write cannot destroy it: to
// "<name>.broken", or, when earlier copies hold that name, to the first free "<name>.broken.N"
// (N = 2..KeptBrokenCopies); once all are taken the newest copy replaces the last. The path it now
// has, or nothing with `error` set.
constexpr int KeptBrokenCopies = 5;
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path, std::string* error = nullptr);
// The same for a file that was read, but not all of it: a copy goes aside under the same names and the
// file stays.
std::optional<std::filesystem::path> KeepCopyAside(const std::filesystem::path& path, std::string* error = nullptr);

// Removes what interrupted writes of `path` left behind: the temporary files WriteFileAtomic names
// after it. They are never read: the file itself is whole, old or new. The number removed.
int RemoveTemporaries(const std::filesystem::path& path);

// The whole file, byte for byte; nothing when it cannot be opened or read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace platform
