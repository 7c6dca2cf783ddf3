/*
 * Works out where the data, resource and streaming folders are and keeps the chosen paths behind
 * one mutex. ResolveDataDirectory only computes and creates a folder; DataDirectory stays empty
 * until the caller passes the result to SetDataDirectory. The other two folders need no set-up:
 * while no override is stored, each call looks them up again from the executable's place.
 */
#include "platform/engine/Paths.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

namespace platform {
namespace fs = std::filesystem;
namespace {

struct PathState {
    std::mutex mutex;
    fs::path data;
    fs::path resources;
    fs::path streaming;
};

PathState& State() {
    static PathState state;
    return state;
}

// An unset or empty variable counts as absent.
std::optional<std::string> Env(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

void Paths::SetDataDirectory(const fs::path& path) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.data = path;
}

fs::path Paths::DataDirectory() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.data;
}

// The first source with a usable value wins, and a failure to create its folder is final: later
// sources are not tried. With XDG_DATA_HOME=data, which is relative, and HOME=/home/u the result
// is /home/u/.local/share/klondike.
std::optional<fs::path> Paths::ResolveDataDirectory(const std::optional<std::string>& commandLineDir,
                                                    std::string* error) {
    fs::path dir;
    // An empty option counts as not given, like an empty variable.
    if (commandLineDir && !commandLineDir->empty()) {
        dir = *commandLineDir;
    } else if (auto own = Env("KLONDIKE_DATA_DIR")) {
        dir = *own;
    } else if (auto xdg = Env("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) {
        // The XDG rules say a relative value is invalid and must be ignored.
        dir = fs::path(*xdg) / "klondike";
    } else if (auto home = Env("HOME")) {
        dir = fs::path(*home) / ".local" / "share" / "klondike";
    } else {
        SetError(error, "no data directory: neither --data-dir, KLONDIKE_DATA_DIR, XDG_DATA_HOME nor HOME is set");
        return std::nullopt;
    }

    std::error_code ec;
    // Absolute, so a later change of the working directory cannot move the saves.
    fs::path absolute = fs::absolute(dir, ec);
    // If the absolute form cannot be found, the path is used as given; ec is set afresh by the
    // next call.
    if (!ec) dir = absolute;
    fs::create_directories(dir, ec);
    if (ec) {
        SetError(error, "cannot create data directory " + dir.string() + ": " + ec.message());
        return std::nullopt;
    }
    if (!fs::is_directory(dir, ec)) {
        SetError(error, "data directory " + dir.string() + " is not a directory");
        return std::nullopt;
    }
    return dir;
}

void Paths::SetResourceDirectory(const fs::path& path) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.resources = path;
}

// The lock covers only the read of the override and is released before ShippedPath goes to the
// disk.
fs::path Paths::ResourceDirectory() {
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        if (!state.resources.empty()) return state.resources;
    }
    return ShippedPath("resources");
}

void Paths::SetStreamingDirectory(const fs::path& path) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.streaming = path;
}

fs::path Paths::StreamingDirectory() {
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        if (!state.streaming.empty()) return state.streaming;
    }
    return ShippedPath("streaming");
}

// For /usr/bin/klondike and "resources" this tries /usr/bin/resources, then
// /usr/share/klondike/resources. When neither exists the first is returned, so the result is never
// empty but may name a missing path.
fs::path Paths::ShippedPath(const std::string& name) {
    const fs::path beside = ExecutableDirectory() / name;
    std::error_code ec;
    if (fs::exists(beside, ec)) return beside;
    // Installed: bin/<program> with its data in share/<program>/.
    const fs::path installed = ExecutableDirectory().parent_path() / "share" / kInstalledName / name;
    return fs::exists(installed, ec) ? installed : beside;
}

fs::path Paths::ExecutableDirectory() {
    std::error_code ec;
    // On Linux this link names the running program's file, however it was started and whatever the
    // working directory is.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path()) return exe.parent_path();
    fs::path cwd = fs::current_path(ec);
    return ec ? fs::path(".") : cwd;
}

}  // namespace platform
