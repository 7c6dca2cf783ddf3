#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Where the program keeps its files: the persistent data directory (saves, preferences, log),
// the built-in resources and the streaming folder (asset bundles).
class Paths {
public:
    // Empty until the start-up code sets the resolved directory.
    static void SetDataDirectory(const std::filesystem::path& path);
    static std::filesystem::path DataDirectory();

    // `--data-dir`, else $KLONDIKE_DATA_DIR, else $XDG_DATA_HOME/klondike, else
    // $HOME/.local/share/klondike; the directory is created. On failure returns nothing and
    // puts the reason into `error`.
    static std::optional<std::filesystem::path> ResolveDataDirectory(const std::optional<std::string>& commandLineDir,
                                                                     std::string* error = nullptr);

    // An empty path restores the default, the shipped folder "resources".
    static void SetResourceDirectory(const std::filesystem::path& path);
    static std::filesystem::path ResourceDirectory();

    // An empty path restores the default, the shipped folder "streaming".
    static void SetStreamingDirectory(const std::filesystem::path& path);
    static std::filesystem::path StreamingDirectory();

    // The folder holding the running program; the working directory when that cannot be read.
    static std::filesystem::path ExecutableDirectory();
    // A file or folder shipped with the program: beside the executable (the build tree), else where
    // an install puts it (<prefix>/share/klondike/ for <prefix>/bin/klondike).
    static std::filesystem::path ShippedPath(const std::string& name);

private:
    static constexpr const char* kInstalledName = "klondike";
};

}  // namespace platform
