/*
 * Does the untemplated file work behind SafeLoad and SafeSave: naming, reading, writing, deleting
 * and setting aside save files. Failures end in an error log line and a plain return value instead
 * of an exception. A file that cannot be read or parsed goes through LoadFailed to MoveAside,
 * which KeepAside also uses.
 */
#include "core/data/JsonExt.h"

#include <system_error>

#include "platform/engine/FileIO.h"
#include "platform/engine/Log.h"
#include "platform/engine/Paths.h"

std::filesystem::path JsonExt::PathOf(const std::string& fileName) {
    return platform::Paths::DataDirectory() / (fileName + ".dat");
}

bool JsonExt::ReadExisting(const std::string& fileName, const std::filesystem::path& path, std::string& text) {
    // A missing file is the normal first-run case, so it returns false without a log line.
    if (!Exists(fileName)) return false;
    auto content = platform::ReadFile(path);
    if (!content) {
        LoadFailed(fileName, path, "cannot read " + path.string());
        return false;
    }
    text = std::move(*content);
    return true;
}

void JsonExt::LoadFailed(const std::string& fileName, const std::filesystem::path& path, const std::string& message) {
    platform::Log::Error("Load " + fileName + " failed: " + message);
    // The file leaves its save name here, before SafeLoad returns the default that a later save
    // would write there.
    MoveAside(fileName, path);
}

std::optional<std::filesystem::path> JsonExt::MoveAside(const std::string& fileName,
                                                        const std::filesystem::path& path) {
    std::string error;
    auto aside = platform::KeepAside(path, &error);
    if (!aside) platform::Log::Error("Keep aside " + fileName + " failed: " + error);
    return aside;
}

bool JsonExt::Exists(const std::string& fileName) {
    // With the error code overload a failed query does not throw; it counts as no file.
    std::error_code ec;
    return std::filesystem::exists(PathOf(fileName), ec);
}

std::optional<std::string> JsonExt::KeepAside(const std::string& fileName) {
    if (!Exists(fileName)) return std::nullopt;
    const auto aside = MoveAside(fileName, PathOf(fileName));
    if (!aside) return std::nullopt;
    // Only the name is returned, without the data directory.
    return aside->filename().string();
}

void JsonExt::RemoveTemporaries(const std::string& fileName) {
    if (const int removed = platform::RemoveTemporaries(PathOf(fileName)); removed > 0) {
        platform::Log::Info("Removed " + std::to_string(removed) + " unfinished save(s) of " + fileName);
    }
}

void JsonExt::WriteText(const std::string& fileName, const std::string& text) {
    std::string error;
    if (!platform::WriteFileAtomic(PathOf(fileName), text, &error)) platform::Log::Error("Save " + fileName + " failed: " + error);
}

void JsonExt::SafeDelete(const std::string& fileName) {
    std::error_code ec;
    // Removing a file that does not exist leaves ec clear, so only a real failure is logged.
    std::filesystem::remove(PathOf(fileName), ec);
    if (ec) platform::Log::Error("Delete " + fileName + " failed: " + ec.message());
}
