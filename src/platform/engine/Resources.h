#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class RandomAccessFile;

// Read-only files shipped with the program. Names are relative paths inside their root; an
// absolute name or one with a ".." component is refused with a warning, so no caller can read
// outside the root.
class Resources {
public:
    // <ResourceDirectory>/<name>; nothing when refused or unreadable.
    static std::optional<std::string> LoadText(std::string_view name);

    // Every regular file directly in <ResourceDirectory>/<folder> (the root itself for an empty
    // folder) as (file name without its extension, contents), sorted by file name.
    static std::vector<std::pair<std::string, std::string>> LoadAllTexts(std::string_view folder);

    // <StreamingDirectory>/<relativePath>; nothing when refused or unreadable.
    static std::optional<std::string> ReadStreaming(std::string_view relativePath);
    // The same file opened to be read by ranges; nothing when refused or unreadable.
    static std::shared_ptr<const RandomAccessFile> OpenStreaming(std::string_view relativePath);
};

}  // namespace platform
