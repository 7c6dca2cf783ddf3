#include "platform/engine/Resources.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/engine/FileIO.h"
#include "platform/engine/Log.h"
#include "platform/engine/Paths.h"
#include "platform/engine/RandomAccessFile.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// The path below root, or nothing (with a warning) when the name could leave it.
std::optional<fs::path> Inside(const fs::path& root, std::string_view name) {
    fs::path relative{std::string(name)};
    // A NUL would cut the name short at the system call, so a different file would be read.
    bool refused = relative.is_absolute() || name.find('\0') != std::string_view::npos ||
                   std::any_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == ".."; });
    if (refused) {
        Log::Warning("Refused resource path \"" + std::string(name) + "\": it must stay inside " + root.string());
        return std::nullopt;
    }
    return root / relative;
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view name) {
    auto path = Inside(Paths::ResourceDirectory(), name);
    if (!path) return std::nullopt;
    return ReadFile(*path);
}

std::vector<std::pair<std::string, std::string>> Resources::LoadAllTexts(std::string_view folder) {
    std::vector<std::pair<std::string, std::string>> texts;
    auto dir = Inside(Paths::ResourceDirectory(), folder);
    if (!dir) return texts;

    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        if (it->is_regular_file(entryError)) files.push_back(it->path());
    }
    // Directory order is whatever the file system gives; callers need the same order every run.
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
    for (const auto& file : files) {
        if (auto text = ReadFile(file))
            texts.emplace_back(file.stem().string(), std::move(*text));
        else
            Log::Warning("Cannot read resource " + file.string());
    }
    return texts;
}

std::optional<std::string> Resources::ReadStreaming(std::string_view relativePath) {
    auto path = Inside(Paths::StreamingDirectory(), relativePath);
    if (!path) return std::nullopt;
    return ReadFile(*path);
}

std::shared_ptr<const RandomAccessFile> Resources::OpenStreaming(std::string_view relativePath) {
    auto path = Inside(Paths::StreamingDirectory(), relativePath);
    return path ? RandomAccessFile::Open(*path) : nullptr;
}

}  // namespace platform
